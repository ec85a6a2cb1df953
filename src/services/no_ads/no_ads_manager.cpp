/*
 * Keeps the no-ads flag in the data cache and announces its changes. The manager loads the flag
 * when it is constructed; `Set` updates it, caches it and then raises the matching event.
 */
#include "services/no_ads/no_ads_manager.h"

#include "engine/base/global.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::Monetization {

namespace {

namespace DataCache = DevTools::Cache::DataCache;

/// Apart from the manager, since making that reads the store.
struct Events {
  NoAdsEvent enabled;
  NoAdsEvent disabled;
};

}  // namespace

engine::HandlerId NoAdsEvent::Add(std::function<void()> handler) {
  const std::lock_guard lock(_mutex);
  return _handlers.Add(std::move(handler));
}

void NoAdsEvent::Remove(engine::HandlerId id) {
  const std::lock_guard lock(_mutex);
  _handlers.Remove(id);
}

void NoAdsEvent::Raise() {
  // A copy is raised, so that a handler may subscribe.
  std::unique_lock lock(_mutex);
  const engine::Event<> handlers = _handlers;
  // `std::mutex` is not recursive, so a handler that calls `Add` would lock it twice on one thread
  // if it were still held.
  lock.unlock();
  handlers.Raise();
}

void NoAdsCache::Init(const Libs::JSON::JSONObjectPtr& json) {
  // Null leaves the flag as it is; an object without the key clears it.
  if (json) hasNoAds = json->GetBool(NoAdsManager::NAME, false);
}

Libs::JSON::JSONObjectPtr NoAdsCache::ToJSON() const {
  const auto json = Libs::JSON::JSONObject::Create();
  json->Add(NoAdsManager::NAME, hasNoAds);
  return json;
}

NoAdsManager& NoAdsManager::Instance() { return engine::Global<NoAdsManager>(); }

NoAdsEvent& NoAdsManager::OnNoAdsEnabled() { return engine::Global<Events>().enabled; }
NoAdsEvent& NoAdsManager::OnNoAdsDisabled() { return engine::Global<Events>().disabled; }

void NoAdsManager::Init() {
  _noAdsCache = DataCache::GetOne<NoAdsCache>(NOADS_DATASTORE);
  // With nothing stored, a new cache starts at false, so `_noAdsCache` can be dereferenced without
  // a check.
  if (!_noAdsCache) _noAdsCache = Libs::JSON::MakeNode<NoAdsCache>();
  DataCache::CacheOne(NOADS_DATASTORE, _noAdsCache);
}

void NoAdsManager::Set(bool hasNoAds) {
  // `std::exchange` stores the new value and returns the old: true over true ends here, without a
  // write or an event.
  if (std::exchange(_noAdsCache->hasNoAds, hasNoAds) == hasNoAds) return;
  DataCache::CacheOne(NOADS_DATASTORE, _noAdsCache);
  (hasNoAds ? OnNoAdsEnabled() : OnNoAdsDisabled()).Raise();
}

}  // namespace Corvana::Services::Monetization
