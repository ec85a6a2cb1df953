#pragma once

#include "engine/async/promise.h"
#include "engine/base/global.h"
#include "framework/data/backoffice/web/form_file.h"
#include "framework/data/store/data_cache.h"

/// Reads the back office's data, cache first. A valid entry answers alone. An expired entry, or else a static text,
/// answers within the call while a request refreshes the cache behind it; that request's failure reaches nobody.
///
/// Only administrators' calls and public routes ever go out. Any other read that nothing local answers is refused,
/// which is what keeps a player's data on the device.
namespace Corvana::Services::DevTools::DataLoader {

using Cache::JSONExtensions::NodeList;
using Cache::JSONExtensions::NodeMap;
using Libs::JSON::JSONArrayPtr;
using Libs::JSON::JSONObjectPtr;
using Libs::JSON::JSONPtr;

/// The arguments of a read: `GetList<Offer>({.route = "/public/offers", .dataKey = "offers", .cacheKey = "OFFERS"})`.
struct Query {
  std::string route;
  std::optional<std::string> dataKey{};    ///< The member of the answer's data that is wanted; a list needs one.
  std::optional<std::string> serverUrl{};  ///< For administrators' calls only, as are the two slugs.
  JSONObjectPtr parameters{};
  std::optional<std::string> cacheKey{};  ///< Without one, the cache is neither read nor written.
  bool useOrgSlug = true;
  bool useAppSlug = true;
  std::optional<std::string> pathInStreamingAssets{};  ///< The key of the static text in `HarbekStaticData`.
  bool adminUse = false;
  bool poolRequest = false;  ///< Flushes the pool first, and joins it when the device is offline.
  bool forceReset = false;   ///< With `adminUse`, passes over the cache and the static text.
  bool needSDKInitialized = true;
  std::optional<Request::FormFile> file{};  ///< `GetMap` sends none.
  int nbCacheTime = 3;
  Cache::TIME_UNIT timeUnit = Cache::TIME_UNIT::Hours;
  Cache::DataCache::Environment environment{};  ///< Of the cache entry, not of the request.
};

engine::Promise<JSONArrayPtr> GetJSONArray(const Query& query);

/// A fresh record that `IsSame` as a cached one updates it, so whoever holds the cached record sees the new values.
template <class T>
engine::Promise<NodeList<T>> GetList(const Query& query);

/// No record when the answer has none.
template <class T>
engine::Promise<JSONPtr<T>> GetOne(const Query& query);

/// Never serves an expired entry.
template <class T>
engine::Promise<NodeMap<T>> GetMap(const Query& query);

engine::Promise<bool> FlushRequestsPool(bool isSDKInit = false);

namespace detail {

bool MayGoOut(const Query& query);

/// The error of a read that may not go out. It is made once, as are the promises that carry it: every tenth save of
/// the gold offers the saved values, so a refusal comes many times a minute.
const std::exception_ptr& Refusal();

template <class R>
struct RefusedPromise {
  engine::Promise<R> promise = engine::Promise<R>::Rejected(Refusal());
};

/// Settled, so it is safe to share: a step added to it runs at once and is not kept.
template <class R>
const engine::Promise<R>& Refused() {
  return engine::Global<RefusedPromise<R>>().promise;
}

template <class R>
bool IsRefusal(const engine::Promise<R>& promise) {
  return promise.IsRejected() && promise.GetError() == Refusal();
}

engine::Promise<JSONArrayPtr> GetInternetArray(const Query& query, bool isList);
engine::Promise<JSONObjectPtr> GetInternetObject(Query query);

/// The entry that may answer the query, expired or not.
Cache::CachedDataPtr EntryFor(const Query& query);
Libs::JSON::JSONNodePtr StaticTextFor(const Query& query);

/// Does nothing for a query without a cache key.
void Remember(const Query& query, JSONArrayPtr data);

template <class T>
void MergeIntoCached(const Query& query, NodeList<T>& fresh) {
  const auto entry = query.cacheKey ? Cache::DataCache::FindEntry(*query.cacheKey, query.environment) : nullptr;
  if (!entry) return;
  const NodeList<T> cached = entry->ConvertToList<T>().value_or(NodeList<T>());
  for (JSONPtr<T>& element : fresh) {
    const auto same =
        std::find_if(cached.begin(), cached.end(), [&](const auto& old) { return element->IsSame(*old); });
    if (same == cached.end()) continue;
    (*same)->Update(*element);
    element = *same;
  }
}

template <class T>
engine::Promise<NodeList<T>> GetData(const Query& query, bool isList) {
  using Result = engine::Promise<NodeList<T>>;
  const auto take = [](const Query& query, const JSONArrayPtr& array) {
    NodeList<T> dataList = *Cache::JSONExtensions::ConvertIntoList<T>(array);
    MergeIntoCached(query, dataList);
    Remember(query, Cache::JSONExtensions::SetIntoJSONArray(dataList));
    return dataList;
  };

  const Cache::CachedDataPtr entry = EntryFor(query);
  if (entry && entry->IsValid()) return Result::Resolved(*entry->ConvertToList<T>());
  // A refused read never runs `take`, so it needs no copy of the query.
  Result fresh = Refused<NodeList<T>>();
  if (MayGoOut(query)) {
    fresh =
        GetInternetArray(query, isList).Then([query, take](const JSONArrayPtr& array) { return take(query, array); });
  }
  if (entry) return Result::Resolved(*entry->ConvertToList<T>());
  const auto standIn = StaticTextFor(query).As<Libs::JSON::JSONArray>();
  return standIn ? Result::Resolved(take(query, standIn)) : fresh;
}

}  // namespace detail

template <class T>
engine::Promise<NodeList<T>> GetList(const Query& query) {
  return detail::GetData<T>(query, /*isList=*/true);
}

template <class T>
engine::Promise<JSONPtr<T>> GetOne(const Query& query) {
  const auto list = detail::GetData<T>(query, /*isList=*/false);
  if (detail::IsRefusal(list)) return detail::Refused<JSONPtr<T>>();
  return list.Then([](const NodeList<T>& list) { return list.empty() ? JSONPtr<T>() : list.front(); });
}

template <class T>
engine::Promise<NodeMap<T>> GetMap(const Query& query) {
  using Result = engine::Promise<NodeMap<T>>;
  const auto take = [query](const JSONObjectPtr& object) {
    NodeMap<T> records = Cache::JSONExtensions::ConvertIntoDictionary<T>(object);
    if (query.cacheKey) {
      Cache::DataCache::CacheDictionary(*query.cacheKey, records, query.nbCacheTime, query.timeUnit,
                                        /*keepOnLogout=*/false, query.environment);
    }
    return records;
  };

  if (detail::EntryFor(query)) {
    auto cached = Cache::DataCache::GetDictionary<T>(*query.cacheKey, /*forceReset=*/false, query.environment);
    if (cached) return Result::Resolved(*std::move(cached));
  }
  const Result fresh = detail::GetInternetObject(query).Then(take);
  const auto standIn = detail::StaticTextFor(query).As<Libs::JSON::JSONObject>();
  return standIn ? Result::Resolved(take(standIn)) : fresh;
}

}  // namespace Corvana::Services::DevTools::DataLoader
