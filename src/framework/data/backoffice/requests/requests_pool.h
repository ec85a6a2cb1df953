#pragma once

#include "engine/async/promise.h"
#include "framework/data/backoffice/requests/api_request.h"

namespace Corvana::Services::DevTools::Request {

/// Calls that failed for want of a network, kept across restarts and sent again one at a time, oldest first.
class RequestsPool {
 public:
  static constexpr char CACHE_KEY[] = "POOLED_REQUESTS";

  /// Holds what was stored.
  RequestsPool();

  /// Keeps the request as it is now: later changes to its parameters do not reach the pool.
  void AddRequest(const APIRequest& request);

  /// Resolves once the pool is empty. A request leaves it when it has succeeded or can never succeed; any other failure
  /// rejects and keeps the rest in order. A flush that overlaps another shares it. The start-up passes `isSDKInit`.
  engine::Promise<bool> Flush(bool isSDKInit = false);

 private:
  class Queue;

  std::shared_ptr<Queue> _queue;  ///< A running flush shares it.
};

}  // namespace Corvana::Services::DevTools::Request
