/*
 * Keeps saved values as JSON texts in two places, a map in memory and one `DataCache` entry per
 * key, and offers the map to the back office. A set writes the entry, then the map, then the key
 * list if the key is new, and counts toward the next push. A read tries the map first and loads
 * the entry into it on a miss, so a push carries only what this run has set, pulled or read. The
 * key list has an entry of its own, which a pull sends.
 */
#include "framework/data/store/data_save.h"

#include "engine/base/global.h"
#include "framework/core/log/harbek_log.h"
#include "framework/data/backoffice/requests/data_loader.h"
#include "framework/data/backoffice/requests/request_handler.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::CustomUserData {
namespace {

using namespace DevTools::Request;
using namespace Libs::JSON;
using DevTools::Cache::TIME_UNIT;
namespace DataCache = DevTools::Cache::DataCache;

constexpr char CACHE_KEY[] = "data_save_key";
constexpr char CACHE_USER_KEY[] = "user_data";
constexpr char PULL_URL[] = "/custom_user_data/get";
constexpr char kValuesMember[] = "custom_user_data";

/// Into `out`, whose memory it reuses.
const std::string& WriteDataCacheKey(std::string& out, std::string_view key) {
  out.assign(CACHE_USER_KEY).append("_").append(key);
  return out;
}

std::string DataCacheKey(const std::string& key) {
  std::string cacheKey;
  return WriteDataCacheKey(cacheKey, key);
}

bool ExistInCache(const std::string& key) { return DataCache::HasDataKey(DataCacheKey(key)); }

}  // namespace

UndefinedKeyException::UndefinedKeyException(const std::string& key)
    : Error("YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → " + key) {}

DataSave& DataSave::_Instance() { return engine::Global<DataSave>(); }

bool DataSave::Exist(const std::string& key) { return _Instance().ExistInRam(key) || ExistInCache(key); }

void DataSave::Clear(const std::string& key) {
  _Instance()._cachedData.erase(key);
  DataCache::RemoveOne(DataCacheKey(key));
  // Comes after both removals, so the body it sends no longer has the key. The set count and the
  // time of the last counted push stay as they are.
  Push();
}

void DataSave::ClearCache() {
  // The map goes first, so the pushes below carry no values: three keys set in this run mean three
  // pushes of an empty object. Values that were only read leave memory but keep their entries.
  _Instance()._cachedData.clear();
  for (const std::string& key : std::vector(_Instance()._cachedKey)) Clear(key);
}

DataSave::Answer DataSave::Push() {
  DataSave& save = _Instance();
  ++save._pushCount;
  save.WritePushBody();
  save._pushQuery.parameters = save._pushBody;
  Answer answer = DevTools::DataLoader::GetOne<APIResponse>(save._pushQuery);
  // Ends the query's hold on the body; with it, `WritePushBody` would never find itself the sole
  // owner and would build a new body each time.
  save._pushQuery.parameters = nullptr;
  return answer;
}

DataSave::Answer DataSave::Pull() {
  const JSONObjectPtr parameters = JSONObject::Create();
  parameters->Add("containers_id", DataCache::GetJSONArray(CACHE_KEY));
  return RequestHandler::Post(PULL_URL, parameters).Then([](const APIResponsePtr& response) {
    if (!response->Data || !response->Data->Has(kValuesMember)) return response;
    const JSONObjectPtr values = response->Data[kValuesMember]->AsObject();
    if (!values) throw engine::FormatError("The pulled values are not an object");
    for (const auto& [key, value] : values->GetEnumerator()) {
      // `Store` and not `SetText`, so pulled values do not count toward a push.
      _Instance().Store(key, value->ToString(), /*keepKeysOnLogout=*/false);
    }
    return response;
  });
}

void DataSave::PushLimit::Set(int limit) {
  // Turning the limit off leaves `value` as it was.
  enabled = limit != std::numeric_limits<int>::max();
  if (enabled) value = limit;
}

void DataSave::SetText(const std::string& key, std::string text) {
  _Instance().Store(key, std::move(text), /*keepKeysOnLogout=*/true);
  _Instance().CountSet();
}

std::optional<std::string> DataSave::FindText(const std::string& key) {
  DataSave& save = _Instance();
  if (!save.ExistInRam(key) && ExistInCache(key)) save.RetrieveFromCache(key);
  // Looks again, since the entry may hold no text or the text of a null, and both mean no value.
  return save.ExistInRam(key) ? std::optional(save._cachedData.at(key)) : std::nullopt;
}

void DataSave::ReportUnreadable(const std::string& key, const engine::Error& error) {
  HarbekLog::LogError(
      fmt::format("The saved value of \"{}\" cannot be read, so its default is used: {}", key, error.what()));
}

bool DataSave::ExistInRam(const std::string& key) const {
  const auto found = _cachedData.find(key);
  return found != _cachedData.end() && found->second != "null";
}

void DataSave::RetrieveFromCache(const std::string& key) {
  if (auto text = DataCache::GetValue(DataCacheKey(key)).ToText()) _cachedData[key] = *std::move(text);
}

void DataSave::Store(const std::string& key, std::string text, bool keepKeysOnLogout) {
  // Must come before the move below, which gives `text` away. The entry is written without
  // `keepOnLogout`, so a logout removes it; `keepKeysOnLogout` is for the key list alone.
  DataCache::CacheText(WriteDataCacheKey(_cacheKey, key), text);
  _cachedData[key] = std::move(text);
  ListKey(key, keepKeysOnLogout);
}

void DataSave::CountSet() {
  const engine::DateTime now = engine::Time::LocalNow();
  const std::chrono::duration<double> sincePush = now - _lastPushDateTime;
  ++_currentNbSet;
  // With the defaults, the tenth set pushes, or an earlier one once 30 seconds have passed. No
  // timer runs, so the time limit does nothing until a set comes.
  if (!_setLimit.IsReachedBy(_currentNbSet) && !_timeLimit.IsReachedBy(sincePush.count())) return;
  Push();
  _currentNbSet = 0;
  _lastPushDateTime = now;
}

void DataSave::WritePushBody() {
  // A request adds its own members to the body and may keep it until it is sent; such a body is left to it.
  if (_pushBody && _pushBody.IsSoleOwner() && _pushBody->Count() == 1 && _pushBody->Has(kValuesMember)) {
    if (const JSONObjectPtr values = _pushBody->Get(kValuesMember).As<JSONObject>()) {
      if (RewritePushedValues(*values)) return;
    }
  }
  _pushBody = JSONObject::Create();
  _pushBody->Add(kValuesMember, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(_cachedData));
}

/// Only when the values have the same keys in the same order, each a text, as a new body would.
bool DataSave::RewritePushedValues(JSONObject& values) const {
  const std::vector<JSONMember>& members = values.Members().Slots();
  if (members.size() != values.Members().Size() || members.size() != _cachedData.size()) return false;
  auto member = members.begin();
  // Everything is checked before anything is written, so a false leaves the old values whole.
  for (const auto& [key, text] : _cachedData) {
    if (member->first != key || text.empty() || member->second->Tag() != JSONNODE_TYPE::String) return false;
    ++member;
  }
  member = members.begin();
  for (const auto& entry : _cachedData) (member++)->second->SetValue(entry.second);
  return true;
}

void DataSave::ListKey(const std::string& key, bool keepOnLogout) {
  // A key already listed writes nothing, so `keepOnLogout` counts only when a new key has the list
  // written again.
  if (std::find(_cachedKey.begin(), _cachedKey.end(), key) != _cachedKey.end()) return;
  _cachedKey.push_back(key);
  const auto keys = JSONArray::Create();
  for (const std::string& listed : _cachedKey) keys->Add(listed);
  DataCache::CacheJSONArray(CACHE_KEY, keys, DataCache::kNeverExpires, TIME_UNIT::Milliseconds, keepOnLogout);
}

}  // namespace Corvana::Services::CustomUserData
