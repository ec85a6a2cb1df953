#include "framework/data/backoffice/requests/requests_pool.h"

#include "framework/data/backoffice/requests/request_handler.h"
#include "framework/data/backoffice/requests/sdk.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::DevTools::Request {
namespace {

using engine::Promise;
namespace DataCache = Cache::DataCache;

Promise<APIResponsePtr> Send(const APIRequest& request) {
  if (!request.UseAdmin()) return RequestHandler::Post(request.Route, request.Parameters, /*needSDKInitialized=*/false);
  return RequestHandler::PostAsAdmin(request.Route,
                                     {.parameters = request.Parameters, .useAppSlug = request.UseAppSlug});
}

bool IsPointlessToRepeat(const std::exception_ptr& error) {
  using enum ERROR_STATUS;
  const auto code = CorvanaError::CodeOf(error);
  return code == ALREADY_OPERATED || code == UNGIVEN_X || code == USER_NOT_FOUND || code == WRONG_TOKEN ||
         code == NOT_LOGGED_IN;
}

}  // namespace

/// The pooled requests, and the one flush that works through them.
class RequestsPool::Queue : public std::enable_shared_from_this<Queue> {
 public:
  void Add(APIRequestPtr request) {
    _pooledRequests.push_back(std::move(request));
    DataCache::CacheList(CACHE_KEY, _pooledRequests);
  }

  bool HeadNeedsAccount() const {
    if (_pooledRequests.empty()) return false;
    const APIRequest& head = *_pooledRequests.front();
    return !head.UseAdmin() && !RequestHandler::IsPublicRoute(head.Route);
  }

  Promise<bool> Drain() {
    if (_drained.IsPending()) return _drained;
    const Promise<bool> drained = _drained = {};
    SendRest();
    return drained;
  }

 private:
  void SendRest() {
    while (!_pooledRequests.empty()) {
      const Promise<APIResponsePtr> sent = Send(*_pooledRequests.front());
      if (sent.IsPending()) {
        return sent.WhenSettled([self = shared_from_this()](const Promise<APIResponsePtr>& settled) {
          if (self->FinishHead(settled)) self->SendRest();
        });
      }
      if (!FinishHead(sent)) return;
    }
    _drained.Resolve(true);
  }

  /// False when the head stays, which ends the flush.
  bool FinishHead(const Promise<APIResponsePtr>& sent) {
    if (sent.IsRejected() && !IsPointlessToRepeat(sent.GetError())) {
      _drained.Reject(sent.GetError());
      return false;
    }
    _pooledRequests.erase(_pooledRequests.begin());
    DataCache::CacheList(CACHE_KEY, _pooledRequests);
    return true;
  }

  std::vector<APIRequestPtr> _pooledRequests =
      DataCache::GetList<APIRequest>(CACHE_KEY).value_or(std::vector<APIRequestPtr>());
  Promise<bool> _drained = Promise<bool>::Resolved(true);  ///< Pending while a flush runs.
};

RequestsPool::RequestsPool() : _queue(std::make_shared<Queue>()) {}

void RequestsPool::AddRequest(const APIRequest& request) {
  _queue->Add(
      Cache::JSONExtensions::ConvertInto<APIRequest>(Libs::JSON::JSONNode::Parse(request.ToString())->AsObject()));
}

Promise<bool> RequestsPool::Flush(bool isSDKInit) {
  if (isSDKInit || !_queue->HeadNeedsAccount()) return _queue->Drain();
  // The start-up flushes the pool itself, so it comes first: asked for from within a flush, each would await the other.
  return SDK::Init().Then([queue = _queue](const LoginResponsePtr&) { return queue->Drain(); });
}

}  // namespace Corvana::Services::DevTools::Request
