#pragma once

#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/base/errors.h"
#include "engine/reflect/type_builder.h"
#include "engine/runtime/time.h"
#include "framework/core/json/json_ptr.h"
#include "framework/data/backoffice/requests/data_loader.h"

namespace Corvana::Services::DevTools::Request {
class APIResponse;
}

namespace Corvana::Services::CustomUserData {

/// A key that has no value was read without a default.
struct UndefinedKeyException : engine::Error {
  explicit UndefinedKeyException(const std::string& key);
};

/// The game's saved values by key: numbers, flags, enumerations, texts, lists and described records. Each is kept as
/// its JSON text in an entry of `DataCache`. A null counts as no value. Main thread only.
class DataSave {
 public:
  using Answer = engine::Promise<Libs::JSON::JSONPtr<DevTools::Request::APIResponse>>;

  static constexpr int DEFAULT_MAX_TIME_PUSH = 30;  ///< Seconds.
  static constexpr int DEFAULT_MAX_SET_PUSH = 10;
  static constexpr char PUSH_URL[] = "/custom_user_data/send";

  /// Once this has returned, killing the process does not lose the value.
  template <class T>
  static T Set(const std::string& key, const T& value) {
    SetText(key, engine::ToJson(value));
    return value;
  }
  static std::string Set(const std::string& key, const char* value) { return Set(key, std::string(value)); }

  /// Throws `UndefinedKeyException` when there is no value, and `DataError` when it is not a `T`.
  template <class T>
  static T Get(const std::string& key) {
    const std::optional<std::string> text = FindText(key);
    if (!text) throw UndefinedKeyException(key);
    return engine::FromJson<T>(*text);
  }

  /// A value that is not a `T` is logged and gives the default too, so one bad entry never stops the game.
  template <class T>
  static T Get(const std::string& key, const T& defaultValue) {
    try {
      if (const std::optional<std::string> text = FindText(key)) return engine::FromJson<T>(*text);
    } catch (const engine::Error& error) {
      ReportUnreadable(key, error);
    }
    return defaultValue;
  }
  static std::string Get(const std::string& key, const char* defaultValue) {
    return Get(key, std::string(defaultValue));
  }

  static bool Exist(const std::string& key);
  static void Clear(const std::string& key);

  /// Clears the keys that were set in this run; those of earlier runs stay saved.
  static void ClearCache();

  /// Offers the values in memory to the back office; every `Clear` does, and a `Set` that reaches one of the limits
  /// below. The data loader refuses the route, so the promise rejects and nothing leaves the device.
  static Answer Push();

  /// Replaces the values of the stored key list by the back office's.
  static Answer Pull();

  /// Each turns its limit on, except that the largest `int` turns it off.
  static void SetMaxTimePush(int seconds) { _Instance()._timeLimit.Set(seconds); }
  static void SetMaxSetPush(int count) { _Instance()._setLimit.Set(count); }
  static void DisableTimePush() { _Instance()._timeLimit.enabled = false; }
  static void DisableSetPush() { _Instance()._setLimit.enabled = false; }
  static bool TimePushEnabled() { return _Instance()._timeLimit.enabled; }
  static bool SetPushEnabled() { return _Instance()._setLimit.enabled; }
  static int MAX_TIME_PUSH() { return _Instance()._timeLimit.value; }
  static int MAX_SET_PUSH() { return _Instance()._setLimit.value; }

  /// How many pushes this run has attempted, which nothing else shows.
  static int PushCount() { return _Instance()._pushCount; }

 private:
  struct PushLimit {
    void Set(int limit);
    bool IsReachedBy(double amount) const { return enabled && amount >= value; }

    int value;
    bool enabled = true;
  };

  static DataSave& _Instance();
  static void SetText(const std::string& key, std::string text);
  static std::optional<std::string> FindText(const std::string& key);
  static void ReportUnreadable(const std::string& key, const engine::Error& error);

  bool ExistInRam(const std::string& key) const;
  void RetrieveFromCache(const std::string& key);
  void Store(const std::string& key, std::string text, bool keepKeysOnLogout);
  void ListKey(const std::string& key, bool keepOnLogout);
  void CountSet();
  void WritePushBody();
  bool RewritePushedValues(Libs::JSON::JSONObject& values) const;

  engine::OrderedMap<std::string, std::string> _cachedData;  ///< Each value's JSON text.
  std::vector<std::string> _cachedKey;  ///< The keys set in this run, in the order of their first set.
  PushLimit _timeLimit{DEFAULT_MAX_TIME_PUSH};
  PushLimit _setLimit{DEFAULT_MAX_SET_PUSH};
  int _currentNbSet = 0;  ///< Since the last push that a set caused.
  engine::DateTime _lastPushDateTime = engine::Time::LocalNow();
  int _pushCount = 0;
  std::string _cacheKey;  ///< Reused by each set, which comes many times a second for the gold.
  /// What the last push sent, rewritten by the next one once no request holds it.
  Libs::JSON::JSONObjectPtr _pushBody;
  DevTools::DataLoader::Query _pushQuery{.route = PUSH_URL};  ///< Its parameters are set only during a push.
};

}  // namespace Corvana::Services::CustomUserData
