#include "framework/data/backoffice/requests/data_loader.h"

#include "framework/data/backoffice/requests/request_handler.h"
#include "framework/data/backoffice/requests/requests_pool.h"
#include "framework/data/backoffice/web/web_request.h"
#include "framework/data/media/harbek_static_data.h"

namespace Corvana::Services::DevTools::DataLoader {
namespace {

using namespace Libs::JSON;
using namespace Request;
using engine::Promise;

struct State {
  RequestsPool REQUESTS_POOL;
  std::exception_ptr refusal = std::make_exception_ptr(engine::Error("OFFLINE SELECTED"));
};

RequestsPool& Pool() { return engine::Global<State>().REQUESTS_POOL; }

using detail::MayGoOut;

bool SkipsLocalData(const Query& query) { return query.adminUse && query.forceReset; }

Promise<APIResponsePtr> Post(const Query& query) {
  if (!query.adminUse) return RequestHandler::Post(query.route, query.parameters, query.needSDKInitialized, query.file);
  return RequestHandler::PostAsAdmin(query.route, {.serverUrl = query.serverUrl,
                                                   .parameters = query.parameters,
                                                   .useOrgSlug = query.useOrgSlug,
                                                   .useAppSlug = query.useAppSlug,
                                                   .file = query.file});
}

/// Promises the node that the query wants of the answer: no node for an answer without data, and a placeholder for a
/// member that the data lacks.
Promise<JSONNodePtr> Fetch(const Query& query) {
  const Promise<bool> flushed = query.poolRequest ? FlushRequestsPool() : Promise<bool>::Resolved(true);
  const Promise<APIResponsePtr> answered = flushed.Then([query](bool) { return Post(query); });
  answered.Catch([query](const std::exception_ptr& error) {
    if (query.poolRequest && engine::MessageOf(error) == Tools::WebRequest::kUnresolvedHost) {
      Pool().AddRequest(APIRequest(query.route, query.parameters, query.useAppSlug));
    }
  });
  return answered.Then([dataKey = query.dataKey](const APIResponsePtr& response) {
    return response->Data && dataKey ? response->Data[*dataKey] : JSONNodePtr(response->Data);
  });
}

/// An empty container for what is missing. Anything else of the wrong kind is refused before it can replace good data
/// in the cache.
template <class Container>
JSONPtr<Container> Expect(const JSONNodePtr& wanted, std::string_view kind) {
  if (!wanted) return Container::Create();
  if (const auto container = wanted.As<Container>()) return container;
  throw engine::FormatError(fmt::format("The data of the back office's answer is not {}", kind));
}

}  // namespace

Promise<JSONArrayPtr> GetJSONArray(const Query& query) {
  using Result = Promise<JSONArrayPtr>;
  const auto take = [query](const JSONArrayPtr& dataArray) {
    detail::Remember(query, dataArray);
    return dataArray;
  };

  const Cache::CachedDataPtr entry = detail::EntryFor(query);
  if (entry && entry->IsValid()) return Result::Resolved(entry->GetJSONArray());
  const Result fresh = detail::GetInternetArray(query, /*isList=*/true).Then(take);
  if (entry) return Result::Resolved(entry->GetJSONArray());
  const auto standIn = detail::StaticTextFor(query).As<JSONArray>();
  return standIn ? Result::Resolved(take(standIn)) : fresh;
}

Promise<bool> FlushRequestsPool(bool isSDKInit) { return Pool().Flush(isSDKInit); }

bool detail::MayGoOut(const Query& query) { return query.adminUse || RequestHandler::IsPublicRoute(query.route); }

const std::exception_ptr& detail::Refusal() { return engine::Global<State>().refusal; }

Promise<JSONArrayPtr> detail::GetInternetArray(const Query& query, bool isList) {
  if (!MayGoOut(query)) return Refused<JSONArrayPtr>();
  return Fetch(query).Then([isList, hasKey = query.dataKey.has_value()](const JSONNodePtr& wanted) {
    if (isList && !hasKey) throw engine::ArgumentError("dataKey should be defined");
    if (isList) return Expect<JSONArray>(wanted, "an array");
    const JSONArrayPtr one = JSONArray::Create();
    if (wanted.Get()) one->Add(Expect<JSONObject>(wanted, "an object"));
    return one;
  });
}

Promise<JSONObjectPtr> detail::GetInternetObject(Query query) {
  if (!detail::MayGoOut(query)) return Promise<JSONObjectPtr>::Rejected(engine::Error("SETUP NO INTERNET"));
  query.file.reset();
  return Fetch(query).Then([](const JSONNodePtr& wanted) { return Expect<JSONObject>(wanted, "an object"); });
}

Cache::CachedDataPtr detail::EntryFor(const Query& query) {
  if (!query.cacheKey || SkipsLocalData(query)) return nullptr;
  const Cache::CachedDataPtr entry = Cache::DataCache::FindEntry(*query.cacheKey, query.environment);
  return entry && entry->GetJSONArray() ? entry : nullptr;
}

JSONNodePtr detail::StaticTextFor(const Query& query) {
  if (!query.pathInStreamingAssets || SkipsLocalData(query)) return nullptr;
  return Tools::HarbekData::HarbekStaticData::Instance()->GetJSON(*query.pathInStreamingAssets);
}

void detail::Remember(const Query& query, JSONArrayPtr data) {
  if (!query.cacheKey) return;
  Cache::DataCache::CacheJSONArray(*query.cacheKey, std::move(data), query.nbCacheTime, query.timeUnit,
                                   /*keepOnLogout=*/false, query.environment);
}

}  // namespace Corvana::Services::DevTools::DataLoader
