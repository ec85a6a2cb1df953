#pragma once

#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/reflect/type_builder.h"

namespace Corvana::Services::CustomUserData {

/// A key that has no value was read without a default.
struct UndefinedKeyException : engine::Error {
  explicit UndefinedKeyException(const std::string& key);
};

/// The game's saved values by key: numbers, flags, enumerations, texts, lists and described records. Each is kept as
/// its JSON text in an entry of `DataCache`. A null counts as no value. Main thread only.
class DataSave {
 public:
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

 private:
  static DataSave& _Instance();
  static void SetText(const std::string& key, std::string text);
  static std::optional<std::string> FindText(const std::string& key);
  static void ReportUnreadable(const std::string& key, const engine::Error& error);

  bool ExistInRam(const std::string& key) const;
  void RetrieveFromCache(const std::string& key);
  void ListKey(const std::string& key, bool keepOnLogout);

  engine::OrderedMap<std::string, std::string> _cachedData;  ///< Each value's JSON text.
  std::vector<std::string> _cachedKey;  ///< The keys set in this run, in the order of their first set.
};

}  // namespace Corvana::Services::CustomUserData
