#pragma once

#include "framework/core/extensions/dictionnary_extensions.h"
#include "framework/data/backoffice/workspace_settings.h"
#include "framework/data/store/cached_data.h"

namespace Corvana::Services::DevTools::Cache {

/// Each value is the milliseconds in one unit. A month is 30 days.
enum class TIME_UNIT : std::int64_t {
  Milliseconds = 1,
  Seconds = 1000,
  Minutes = 60'000,
  Hours = 3'600'000,
  Days = 86'400'000,
  Months = 2'592'000'000,
};

/// JSON arrays by key, each with a lifetime, kept in memory and in the preferences.
///
/// A write is on disk when it returns; from another thread it is in memory at once and on disk with the next frame.
/// Nothing is locked, so two threads must not use the cache at the same time. What is written and what is read stay the
/// entry's own nodes, except for `GetJSONArray`. Reading an absent or expired entry gives nothing; `forceReset` has no
/// effect.
namespace DataCache {

using Libs::JSON::JSONArrayPtr;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObjectPtr;
using Libs::JSON::JSONPtr;

/// None means the workspace's. Outside production, the environment's name goes in front of the stored key.
using Environment = std::optional<Nimbrel::WorkspaceSettings::ENVIRONMENT>;

/// As a lifetime, like any other negative one.
inline constexpr std::int64_t kNeverExpires = -1;

/// Whole milliseconds since 1970 in UTC.
double GetTimeStamp();

/// Without `keepOnLogout`, the key joins those that `RemoveAll` removes.
void CacheJSONArray(const std::string& key, JSONArrayPtr array, std::int64_t time = kNeverExpires,
                    TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                    Environment environment = {});
void CacheJSONObject(const std::string& key, JSONObjectPtr object, std::int64_t time = kNeverExpires,
                     TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                     Environment environment = {});
/// Over an entry that this wrote, it keeps the entry and its object and puts `value` in the place of the old one, since
/// the gold is written many times a second; what was read from the entry before then sees the new value and date.
void CacheValue(const std::string& key, JSONNodePtr value, std::int64_t time = kNeverExpires,
                TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false, Environment environment = {});

/// The entry that the key has, expired or not, loaded if need be. One that cannot be read is logged and removed.
CachedDataPtr FindEntry(const std::string& key, Environment environment = {});

/// A copy when the entry was already in memory. The forms with `entry` also give what `FindEntry` does.
JSONArrayPtr GetJSONArray(const std::string& key, bool forceReset = false, Environment environment = {});
JSONArrayPtr GetJSONArray(const std::string& key, CachedDataPtr& entry, bool forceReset = false,
                          Environment environment = {});
JSONObjectPtr GetJSONObject(const std::string& key, bool forceReset = false, Environment environment = {});
JSONObjectPtr GetJSONObject(const std::string& key, CachedDataPtr& entry, bool forceReset = false,
                            Environment environment = {});
JSONNodePtr GetValue(const std::string& key, JSONNodePtr defaultValue = nullptr, bool forceReset = false,
                     Environment environment = {});

/// `CacheValue` of a text, which over an entry that holds a text rewrites that text in place.
void CacheText(const std::string& key, std::string_view text, std::int64_t time = kNeverExpires,
               TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false, Environment environment = {});

/// Asks the store, not the memory, and is true for an expired entry too.
bool HasDataKey(const std::string& key, Environment environment = {});

/// Does nothing unless the store has the key.
void RemoveOne(const std::string& key, Environment environment = {});

/// The logout.
void RemoveAll(Environment environment = {});

/// Empties the memory only: entries are loaded again as they are read.
void ClearLists();

template <class T>
void CacheList(const std::string& key, const JSONExtensions::NodeList<T>& list, std::int64_t time = kNeverExpires,
               TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false, Environment environment = {}) {
  CacheJSONArray(key, JSONExtensions::SetIntoJSONArray(list), time, timeUnit, keepOnLogout, environment);
}

/// No list removes the key.
template <class T>
void CacheList(const std::string& key, const std::optional<JSONExtensions::NodeList<T>>& list,
               std::int64_t time = kNeverExpires, TIME_UNIT timeUnit = TIME_UNIT::Milliseconds,
               bool keepOnLogout = false, Environment environment = {}) {
  if (!list) return RemoveOne(key, environment);
  CacheList(key, *list, time, timeUnit, keepOnLogout, environment);
}

template <class T>
void CacheOne(const std::string& key, const JSONPtr<T>& record, std::int64_t time = kNeverExpires,
              TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false, Environment environment = {}) {
  CacheList(key, JSONExtensions::NodeList<T>{record}, time, timeUnit, keepOnLogout, environment);
}

template <class T>
void CacheDictionary(const std::string& key, const JSONExtensions::NodeMap<T>& dictionary,
                     std::int64_t time = kNeverExpires, TIME_UNIT timeUnit = TIME_UNIT::Milliseconds,
                     bool keepOnLogout = false, Environment environment = {}) {
  CacheJSONObject(key, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(dictionary), time, timeUnit,
                  keepOnLogout, environment);
}

template <class T>
void CacheListedDictionary(const std::string& key, const JSONExtensions::NodeListMap<T>& dictionary,
                           std::int64_t time = kNeverExpires, TIME_UNIT timeUnit = TIME_UNIT::Milliseconds,
                           bool keepOnLogout = false, Environment environment = {}) {
  CacheJSONObject(key, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(dictionary), time, timeUnit,
                  keepOnLogout, environment);
}

template <class T>
std::optional<JSONExtensions::NodeList<T>> GetList(const std::string& key, CachedDataPtr& entry,
                                                   bool /*forceReset*/ = false, Environment environment = {}) {
  entry = FindEntry(key, environment);
  return entry && entry->IsValid() ? entry->ConvertToList<T>() : std::nullopt;
}

template <class T>
std::optional<JSONExtensions::NodeList<T>> GetList(const std::string& key, bool forceReset = false,
                                                   Environment environment = {}) {
  CachedDataPtr entry;
  return GetList<T>(key, entry, forceReset, environment);
}

template <class T>
JSONPtr<T> GetOne(const std::string& key, CachedDataPtr& entry, bool forceReset = false, Environment environment = {}) {
  return GetList<T>(key, entry, forceReset, environment) ? entry->Extract<T>() : nullptr;
}

template <class T>
JSONPtr<T> GetOne(const std::string& key, bool forceReset = false, Environment environment = {}) {
  CachedDataPtr entry;
  return GetOne<T>(key, entry, forceReset, environment);
}

template <class T>
std::optional<JSONExtensions::NodeMap<T>> GetDictionary(const std::string& key, bool forceReset = false,
                                                        Environment environment = {}) {
  const JSONObjectPtr object = GetJSONObject(key, forceReset, environment);
  return object ? std::optional(JSONExtensions::ConvertIntoDictionary<T>(object)) : std::nullopt;
}

template <class T>
std::optional<JSONExtensions::NodeListMap<T>> GetListedDictionary(const std::string& key, bool forceReset = false,
                                                                  Environment environment = {}) {
  const JSONObjectPtr object = GetJSONObject(key, forceReset, environment);
  return object ? std::optional(JSONExtensions::ConvertIntoListedDictionary<T>(object)) : std::nullopt;
}

}  // namespace DataCache

}  // namespace Corvana::Services::DevTools::Cache
