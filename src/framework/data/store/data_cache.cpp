/*
 * Keeps cache entries in memory and in the preferences, with a lifetime for each and a list of the
 * keys that a logout removes. The Cache functions change the entry in memory first and then store
 * it on the main thread, at once or at a later update. Reads go to memory, then to the
 * preferences, and check the expiry last. Stored keys carry the environment's name outside
 * production. CacheValue and CacheText reuse the nodes of an existing entry, which keeps frequent
 * writes cheap.
 */
#include "framework/data/store/data_cache.h"

#include <unordered_map>

#include "engine/base/errors.h"
#include "engine/runtime/application.h"
#include "engine/storage/preferences.h"
#include "framework/core/json/json_leaves.h"
#include "framework/core/log/harbek_log.h"
#include "framework/core/runtime/main_thread_executor.h"
#include "framework/data/backoffice/tooling/symbols_manager.h"

namespace Corvana::Services::DevTools::Cache::DataCache {
namespace {

using namespace Libs::JSON;
using Nimbrel::WorkspaceSettings;
namespace Preferences = engine::Preferences;

constexpr std::string_view KEY_FOR_KEYS = "key_for_keys";

/// Into `out`, whose memory it reuses.
const std::string& WriteStoredKey(std::string& out, std::string_view key, Environment environment) {
  // Without a given environment, the current one counts.
  const auto chosen = environment.value_or(WorkspaceSettings::GetEnvironment());
  // These two keys have the same name in each environment, so their entries are found whichever
  // one is chosen.
  const bool isShared = key == WorkspaceSettings::CACHE_KEY || key == SymbolsManager::CACHE_KEY;
  out.clear();
  if (!isShared && chosen != WorkspaceSettings::ENVIRONMENT::PRODUCTION) {
    fmt::format_to(std::back_inserter(out), "{}_", Tools::Extensions::TextOf(chosen));
  }
  // The key must not be a view into `out`, which was cleared above.
  out += key;
  return out;
}

std::string StoredKey(std::string_view key, Environment environment) {
  std::string stored;
  WriteStoredKey(stored, key, environment);
  return stored;
}

// Runs while State is being built, so it must not call Shared(). StoredKey suits it, having a
// string of its own instead of the shared buffer.
JSONArrayPtr LoadKeyList() {
  try {
    const auto keys = JSONNode::Parse(Preferences::GetString(StoredKey(KEY_FOR_KEYS, {}))).As<JSONArray>();
    // Writing it proves that later writes of the list cannot fail on what was loaded.
    if (keys.ToText()) return keys;
  } catch (const engine::Error&) {
    // A broken list is replaced at its next change; the entries themselves are unharmed.
  }
  return JSONArray::Create();
}

struct State {
  std::unordered_map<std::string, CachedDataPtr> _cacheData;
  JSONArrayPtr _keysToRemove = LoadKeyList();  ///< What a logout removes, in the order of their first write.
  /// Reused by each write, which comes many times a second for the gold.
  std::string _storedKey, _text;
};

State& Shared() { return engine::Global<State>(); }

std::int64_t LifetimeOf(std::int64_t time, TIME_UNIT timeUnit) {
  // Unsigned, where an absurd lifetime wraps around instead of being undefined.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(time) * static_cast<std::uint64_t>(timeUnit));
}

// Off the main thread the work runs later, so it has to own what it uses instead of referring to
// the caller's variables.
template <class Work>
void OnMainThread(Work work) {
  if (engine::Application::IsMainThread()) return work();
  Tools::Ambit::MainThreadExecutor::ExecuteInUpdate(std::move(work));
}

/// As `Contains` would find it, without making a node of the key.
bool IsListed(const JSONArray& keys, std::string_view key) {
  for (const JSONNodePtr& listed : keys.GetEnumerator())
    if (listed->Equals(JSONOperand(key))) return true;
  return false;
}

void StoreKeyList(Environment environment) {
  Preferences::SetString(StoredKey(KEY_FOR_KEYS, environment), Shared()._keysToRemove->ToString());
}

/// The entry and the key list go to disk in one transaction, so that no kill can part them.
void StoreEntry(const std::string& key, bool keepOnLogout, Environment environment) {
  State& state = Shared();
  // Looks the entry up again, because a queued write can run after further changes. It then stores
  // the newest state, or nothing if the entry has been removed meanwhile.
  const auto found = state._cacheData.find(key);
  if (found == state._cacheData.end()) return;
  state._text.clear();
  found->second->AppendCompactText(state._text);
  // The key and the text are needed at the same time, hence two buffers. Sharing them between
  // calls works because StoreEntry runs on the main thread.
  Preferences::SetString(WriteStoredKey(state._storedKey, key, environment), state._text);
  // The list is written just when a key is new to it, so a repeated write costs one entry. Passing
  // `keepOnLogout` later does not take a listed key off again.
  if (!keepOnLogout && !IsListed(*state._keysToRemove, key)) {
    state._keysToRemove->Add(key);
    StoreKeyList(environment);
  }
  Preferences::Flush();
}

/// On the main thread at once, without copying the key.
void StoreEntryOnMainThread(const std::string& key, bool keepOnLogout, Environment environment) {
  if (engine::Application::IsMainThread()) return StoreEntry(key, keepOnLogout, environment);
  // Copies the key into the work, since the caller's string may be gone by the time it runs.
  OnMainThread([key, keepOnLogout, environment] { StoreEntry(key, keepOnLogout, environment); });
}

/// The node that holds the value of an entry that `CacheValue` wrote, or nothing for any other entry.
JSONObject* ValueHolderOf(const CachedData& entry) {
  // Just the shape [{"value": ...}] is checked, so an object with that single member matches too,
  // even if CacheJSONObject stored it. An entry without data ends here, as a dynamic_cast of null
  // gives null.
  const JSONArray* array = dynamic_cast<const JSONArray*>(entry.Data.Get());
  if (!array || array->Count() != 1) return nullptr;
  auto* holder = dynamic_cast<JSONObject*>((*array->GetEnumerator().begin()).Get());
  return holder && holder->Count() == 1 && holder->Has("value") ? holder : nullptr;
}

CachedDataPtr LoadEntry(const std::string& key, Environment environment) {
  const std::string text = Preferences::GetString(StoredKey(key, environment));
  if (text.empty()) return nullptr;
  try {
    const auto json = JSONNode::Parse(text).As<JSONObject>();
    if (!json) throw engine::FormatError("The cache entry " + key + " is not a JSON object");
    const auto entry = MakeNode<CachedData>(json);
    // Keeps the entry even if it has expired; its readers check that through ValidArrayOf.
    return Shared()._cacheData[key] = entry;
  } catch (const engine::Error& error) {
    HarbekLog::LogError(fmt::format("Error : {}", error.what()));
    // A broken entry is deleted, so that later reads find nothing instead of failing on it again.
    RemoveOne(key, environment);
    return nullptr;
  }
}

JSONArrayPtr ValidArrayOf(const CachedDataPtr& entry) {
  return entry && entry->IsValid() ? entry->GetJSONArray() : nullptr;
}

}  // namespace

// Wall-clock time, so that a date stored in one run can be compared in the next.
double GetTimeStamp() { return static_cast<double>(engine::Time::UtcNow().time_since_epoch().count()); }

void CacheJSONArray(const std::string& key, JSONArrayPtr array, std::int64_t time, TIME_UNIT timeUnit,
                    bool keepOnLogout, Environment environment) {
  const std::int64_t lifetime = LifetimeOf(time, timeUnit);
  // The map comes first, because StoreEntry takes what it writes from there. The entry holds the
  // caller's own array and not a copy, so later changes to that array show in the entry.
  Shared()._cacheData[key] = MakeNode<CachedData>(std::move(array), lifetime, GetTimeStamp());
  StoreEntryOnMainThread(key, keepOnLogout, environment);
}

void CacheJSONObject(const std::string& key, JSONObjectPtr object, std::int64_t time, TIME_UNIT timeUnit,
                     bool keepOnLogout, Environment environment) {
  // The data of an entry is an array, so a single object is stored as its first element, where
  // GetJSONObject looks for it.
  const JSONArrayPtr array = JSONArray::Create();
  array->Add(std::move(object));
  CacheJSONArray(key, array, time, timeUnit, keepOnLogout, environment);
}

void CacheValue(const std::string& key, JSONNodePtr value, std::int64_t time, TIME_UNIT timeUnit, bool keepOnLogout,
                Environment environment) {
  const auto found = Shared()._cacheData.find(key);
  // The end iterator is ruled out before it is followed. A null value, a new key or an entry of
  // another shape takes the long way below, which builds a new entry.
  if (JSONObject* holder = value && found != Shared()._cacheData.end() ? ValueHolderOf(*found->second) : nullptr) {
    holder->Set("value", std::move(value));
    // A new value starts the lifetime again, with the unit and time of this call.
    found->second->Renew(LifetimeOf(time, timeUnit), GetTimeStamp());
    return StoreEntryOnMainThread(key, keepOnLogout, environment);
  }
  const JSONObjectPtr object = JSONObject::Create();
  object->Add("value", std::move(value));
  CacheJSONObject(key, object, time, timeUnit, keepOnLogout, environment);
}

void CacheText(const std::string& key, std::string_view text, std::int64_t time, TIME_UNIT timeUnit, bool keepOnLogout,
               Environment environment) {
  const auto found = Shared()._cacheData.find(key);
  JSONObject* holder = found != Shared()._cacheData.end() ? ValueHolderOf(*found->second) : nullptr;
  auto* kept = holder ? dynamic_cast<JSONString*>(holder->Get("value").Get()) : nullptr;
  // The first text for a key, or one that follows a value of another type, goes through
  // CacheValue. After "12" was stored that way, "13" just changes the string node in place, and
  // whoever still holds that node sees the new text.
  if (!kept) return CacheValue(key, text, time, timeUnit, keepOnLogout, environment);
  kept->SetValue(text);
  found->second->Renew(LifetimeOf(time, timeUnit), GetTimeStamp());
  StoreEntryOnMainThread(key, keepOnLogout, environment);
}

CachedDataPtr FindEntry(const std::string& key, Environment environment) {
  const auto found = Shared()._cacheData.find(key);
  return found == Shared()._cacheData.end() ? LoadEntry(key, environment) : found->second;
}

JSONArrayPtr GetJSONArray(const std::string& key, bool forceReset, Environment environment) {
  CachedDataPtr entry;
  return GetJSONArray(key, entry, forceReset, environment);
}

JSONArrayPtr GetJSONArray(const std::string& key, CachedDataPtr& entry, bool /*forceReset*/, Environment environment) {
  // Has to be asked before FindEntry, which adds a loaded entry to the map.
  const bool wasInMemory = Shared()._cacheData.contains(key);
  entry = FindEntry(key, environment);
  const JSONArrayPtr array = ValidArrayOf(entry);
  // An entry that was already in memory is handed out as a copy, made by writing and parsing it,
  // so the caller can change it freely. The call that loads the entry returns the entry's own
  // array.
  return array && wasInMemory ? JSONNode::Parse(array->ToString())->AsArray() : array;
}

JSONObjectPtr GetJSONObject(const std::string& key, bool forceReset, Environment environment) {
  CachedDataPtr entry;
  return GetJSONObject(key, entry, forceReset, environment);
}

JSONObjectPtr GetJSONObject(const std::string& key, CachedDataPtr& entry, bool /*forceReset*/,
                            Environment environment) {
  // The caller gets the entry even when it has expired and the result is null. Unlike
  // GetJSONArray, this makes no copy of the array.
  entry = FindEntry(key, environment);
  const JSONArrayPtr array = ValidArrayOf(entry);
  return array && array->Count() > 0 ? array[0]->AsObject() : nullptr;
}

JSONNodePtr GetValue(const std::string& key, JSONNodePtr defaultValue, bool forceReset, Environment environment) {
  const JSONObjectPtr object = GetJSONObject(key, forceReset, environment);
  // The default stands in for a missing or expired entry, and for one whose array is empty.
  return object ? object["value"] : defaultValue;
}

bool HasDataKey(const std::string& key, Environment environment) {
  // Asks the preferences and not the memory, so an expired entry counts, and one whose write is
  // still queued does not yet.
  return Preferences::HasKey(StoredKey(key, environment));
}

void RemoveOne(const std::string& key, Environment environment) {
  if (!HasDataKey(key, environment)) return;
  const JSONArrayPtr& keys = Shared()._keysToRemove;
  for (int i = keys->Count() - 1; i >= 0; --i) {
    if (keys[i]->Value() == key) {
      keys->Remove(i);
      // One match is enough, since StoreEntry lists a key just once.
      break;
    }
  }
  // The stored key is worked out now and owned by the work, so a later change of the current
  // environment cannot redirect the deletion.
  OnMainThread([storedKey = StoredKey(key, environment), environment] {
    Preferences::DeleteKey(storedKey);
    StoreKeyList(environment);
    Preferences::Flush();
  });
  Shared()._cacheData.erase(key);
}

void RemoveAll(Environment environment) {
  const JSONArrayPtr& keys = Shared()._keysToRemove;
  // Goes from last to first, because RemoveOne takes the key out of this same list: removing index
  // 2 leaves 1 and 0 where they were. Keys that were always stored with `keepOnLogout` are not
  // listed and stay.
  for (int i = keys->Count() - 1; i >= 0; --i) RemoveOne(keys[i]->Value(), environment);
}

// Empties the memory alone. The preferences and the list of keys stay, so the next read loads an
// entry again.
void ClearLists() { Shared()._cacheData.clear(); }

}  // namespace Corvana::Services::DevTools::Cache::DataCache
