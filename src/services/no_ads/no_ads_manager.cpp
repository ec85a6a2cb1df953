#include "services/no_ads/no_ads_manager.h"

#include "engine/base/global.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::Monetization {

namespace DataCache = DevTools::Cache::DataCache;

void NoAdsCache::Init(const Libs::JSON::JSONObjectPtr& json) {
  if (json) hasNoAds = json->GetBool(NoAdsManager::NAME, false);
}

Libs::JSON::JSONObjectPtr NoAdsCache::ToJSON() const {
  const auto json = Libs::JSON::JSONObject::Create();
  json->Add(NoAdsManager::NAME, hasNoAds);
  return json;
}

NoAdsManager& NoAdsManager::Instance() { return engine::Global<NoAdsManager>(); }

void NoAdsManager::Init() {
  _noAdsCache = DataCache::GetOne<NoAdsCache>(NOADS_DATASTORE);
  if (!_noAdsCache) _noAdsCache = Libs::JSON::MakeNode<NoAdsCache>();
  DataCache::CacheOne(NOADS_DATASTORE, _noAdsCache);
}

void NoAdsManager::Set(bool hasNoAds) {
  if (std::exchange(_noAdsCache->hasNoAds, hasNoAds) == hasNoAds) return;
  DataCache::CacheOne(NOADS_DATASTORE, _noAdsCache);
  (hasNoAds ? _onEnabled : _onDisabled).Raise();
}

}  // namespace Corvana::Services::Monetization
