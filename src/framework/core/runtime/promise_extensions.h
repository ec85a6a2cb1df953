#pragma once

#include "engine/async/promise.h"
#include "framework/core/runtime/main_thread_executor.h"

/// Steps for a promise that may settle on any thread, run on the main thread through the executor. A step that throws
/// ends the executor's batch and leaves the returned promise pending.
namespace Corvana::Tools::Extensions::PromiseExtensions {

/// Runs `function` at the next update with the value, if there is one. When it returns a promise, the result follows
/// that; otherwise the result resolves with the source's value. A rejection passes at once.
template <class T, class Function>
auto ThenInMainThread(const engine::Promise<T>& promise, Function function) {
  const auto call = [function](const engine::Promise<T>& settled) {
    if constexpr (std::is_void_v<T>) {
      return function();
    } else {
      return function(settled.GetValue());
    }
  };
  using Returned = decltype(call(promise));
  const std::conditional_t<std::is_void_v<Returned>, engine::Promise<T>, Returned> prm;

  promise.WhenSettled([call, prm](const engine::Promise<T>& settled) {
    if (settled.IsRejected()) return prm.Reject(settled.GetError());
    Ambit::MainThreadExecutor::ExecuteInUpdate([call, prm, settled] {
      if constexpr (std::is_void_v<Returned>) {
        call(settled);
        settled.Forward(prm);
      } else {
        call(settled).Forward(prm);
      }
    });
  });
  return prm;
}

/// Runs `action` after the next updates with the error, which then rejects the result too. A value passes at once.
template <class T>
engine::Promise<T> CatchInMainThread(const engine::Promise<T>& promise,
                                     std::function<void(std::exception_ptr)> action) {
  const engine::Promise<T> prm;
  promise.WhenSettled([action = std::move(action), prm](const engine::Promise<T>& settled) {
    if (settled.IsResolved()) return settled.Forward(prm);
    Ambit::MainThreadExecutor::ExecuteInLateUpdate([action, prm, error = settled.GetError()] {
      action(error);
      prm.Reject(error);
    });
  });
  return prm;
}

/// The result does not wait for `action`.
template <class T>
engine::Promise<T> FinallyInMainThread(const engine::Promise<T>& promise, std::function<void()> action) {
  return promise.Finally([action = std::move(action)] { Ambit::MainThreadExecutor::ExecuteInUpdate(action); });
}

}  // namespace Corvana::Tools::Extensions::PromiseExtensions
