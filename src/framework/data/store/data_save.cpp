#include "framework/data/store/data_save.h"

#include "engine/base/global.h"
#include "framework/core/log/harbek_log.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::CustomUserData {
namespace {

using DevTools::Cache::TIME_UNIT;
namespace DataCache = DevTools::Cache::DataCache;

constexpr char CACHE_KEY[] = "data_save_key";
constexpr char CACHE_USER_KEY[] = "user_data";

std::string DataCacheKey(const std::string& key) { return CACHE_USER_KEY + ("_" + key); }

bool ExistInCache(const std::string& key) { return DataCache::HasDataKey(DataCacheKey(key)); }

}  // namespace

UndefinedKeyException::UndefinedKeyException(const std::string& key)
    : Error("YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → " + key) {}

DataSave& DataSave::_Instance() { return engine::Global<DataSave>(); }

bool DataSave::Exist(const std::string& key) { return _Instance().ExistInRam(key) || ExistInCache(key); }

void DataSave::Clear(const std::string& key) {
  _Instance()._cachedData.erase(key);
  DataCache::RemoveOne(DataCacheKey(key));
}

void DataSave::ClearCache() {
  _Instance()._cachedData.clear();
  for (const std::string& key : std::vector(_Instance()._cachedKey)) Clear(key);
}

void DataSave::SetText(const std::string& key, std::string text) {
  DataCache::CacheValue(DataCacheKey(key), text);
  _Instance()._cachedData[key] = std::move(text);
  _Instance().ListKey(key, /*keepOnLogout=*/true);
}

std::optional<std::string> DataSave::FindText(const std::string& key) {
  DataSave& save = _Instance();
  if (!save.ExistInRam(key) && ExistInCache(key)) save.RetrieveFromCache(key);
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

void DataSave::ListKey(const std::string& key, bool keepOnLogout) {
  if (std::find(_cachedKey.begin(), _cachedKey.end(), key) != _cachedKey.end()) return;
  _cachedKey.push_back(key);
  const auto keys = Libs::JSON::JSONArray::Create();
  for (const std::string& listed : _cachedKey) keys->Add(listed);
  DataCache::CacheJSONArray(CACHE_KEY, keys, DataCache::kNeverExpires, TIME_UNIT::Milliseconds, keepOnLogout);
}

}  // namespace Corvana::Services::CustomUserData
