/*
 * Settles promises and runs the steps that wait for them. One mutex guards both the status and the
 * list of steps, so a step is either queued before settling or run at once. `All` joins promises
 * through such steps, and `Delay` settles its promise from a detached routine.
 */
#include "engine/async/promise.h"

#include <atomic>

#include "engine/async/routine.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace engine {
namespace detail {

PromiseState::Status PromiseState::GetStatus() const {
  const std::lock_guard lock(_mutex);
  return _status;
}

void PromiseState::Resolve(const std::function<void()>& store) { Settle(Status::Resolved, store); }

void PromiseState::Reject(std::exception_ptr error) {
  Settle(Status::Rejected, [&] { _error = std::move(error); });
}

void PromiseState::Settle(Status status, const std::function<void()>& store) {
  std::vector<std::function<void()>> steps;
  {
    const std::lock_guard lock(_mutex);
    if (_status != Status::Pending) throw InvalidOperationError("the promise has already settled");
    // Runs before the status changes: if storing throws, the promise stays pending with its steps
    // still queued.
    store();
    _status = status;
    steps.swap(_steps);
  }
  // The lock is released by now, so a step may query this promise or add steps to it without
  // deadlocking.
  for (const auto& step : steps) RunGuarded({}, step);
}

void PromiseState::WhenSettled(std::function<void()> step) {
  {
    const std::lock_guard lock(_mutex);
    if (_status == Status::Pending) return _steps.push_back(std::move(step));
  }
  RunGuarded({}, step);
}

void PromiseState::LogIfRejected() const {
  if (GetStatus() == Status::Rejected) Log::Exception(_error, "unhandled rejection");
}

}  // namespace detail

namespace {

Routine ResolveLater(Promise<> promise, float realSeconds) {
  co_await RealSeconds{realSeconds};
  promise.Resolve();
}

}  // namespace

Promise<> All(const std::vector<Promise<>>& promises) {
  if (promises.empty()) return Promise<>::Resolved();

  struct Tally {
    std::atomic<std::size_t> unresolved;
    std::atomic_flag rejected;
  };
  const auto tally = std::make_shared<Tally>(promises.size());
  Promise<> all;
  for (const Promise<>& promise : promises) {
    promise.WhenSettled([tally, all](const Promise<>& settled) {
      if (settled.IsRejected()) {
        if (!tally->rejected.test_and_set()) all.Reject(settled.GetError());
      } else if (--tally->unresolved == 0) {
        // A rejection never lowers the count: of three promises with one rejected it stops at 1,
        // and this is not reached.
        all.Resolve();
      }
    });
  }
  return all;
}

Promise<> Delay(float realSeconds) {
  Promise<> promise;
  StartDetachedRoutine(ResolveLater(promise, realSeconds));
  return promise;
}

}  // namespace engine
