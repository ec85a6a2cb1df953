#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

template <class T = void>
class Promise;

namespace detail {

/// What a promise and its copies share, less the value.
class PromiseState {
 public:
  enum class Status { Pending, Resolved, Rejected };

  Status GetStatus() const;
  const std::exception_ptr& GetError() const { return _error; }

  /// Runs `store` unless the promise has settled, in which case it throws `InvalidOperationError`.
  void Resolve(const std::function<void()>& store);
  void Reject(std::exception_ptr error);
  void WhenSettled(std::function<void()> step);
  void LogIfRejected() const;

 private:
  void Settle(Status status, const std::function<void()>& store);

  mutable std::mutex _mutex;
  Status _status = Status::Pending;
  std::exception_ptr _error;
  std::vector<std::function<void()>> _steps;
};

template <class R>
struct PromiseFor {
  using Type = Promise<R>;
};
template <class R>
struct PromiseFor<Promise<R>> {
  using Type = Promise<R>;
};

}  // namespace detail

/// A result that comes later. Copies share it. Steps run in order on the thread that settles the promise, or at once
/// when it has settled already; an exception from a step rejects the promise that the step returned.
template <class T>
class Promise {
  using Status = detail::PromiseState::Status;
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  struct State : detail::PromiseState, std::enable_shared_from_this<State> {
    std::optional<Stored> value;
  };

 public:
  /// A pending promise.
  Promise() : _state(std::make_shared<State>()) {}

  static Promise Resolved(Stored value = {}) {
    Promise promise;
    promise.Resolve(std::move(value));
    return promise;
  }

  /// Takes an exception or an `std::exception_ptr`.
  template <class E>
  static Promise Rejected(E error) {
    Promise promise;
    promise.Reject(std::move(error));
    return promise;
  }

  /// Settling twice throws `InvalidOperationError`.
  void Resolve(Stored value = {}) const {
    const auto state = _state;
    state->Resolve([&] { state->value.emplace(std::move(value)); });
  }
  void Reject(std::exception_ptr error) const { std::shared_ptr(_state)->Reject(std::move(error)); }
  template <class E>
  void Reject(E error) const {
    Reject(std::make_exception_ptr(std::move(error)));
  }

  bool IsPending() const { return _state->GetStatus() == Status::Pending; }
  bool IsResolved() const { return _state->GetStatus() == Status::Resolved; }
  bool IsRejected() const { return _state->GetStatus() == Status::Rejected; }

  /// The value of a resolved promise, and the error of a rejected one.
  const Stored& GetValue() const { return _state->value.value(); }
  const std::exception_ptr& GetError() const { return _state->GetError(); }

  /// Runs `step` with the value. The result promises what `step` returns, or what the promise that it returns does.
  template <class Step>
  auto Then(Step step) const {
    using Next = typename detail::PromiseFor<decltype(CallWithValue(step))>::Type;
    Next next;
    WhenSettled([step = std::move(step), next](const Promise& self) mutable {
      if (self.IsRejected()) return next.Reject(self.GetError());
      next.SettleWith([&] { return self.CallWithValue(step); });
    });
    return next;
  }

  /// Runs `step` with the `std::exception_ptr` of a rejection, which then counts as handled. A step that returns a `T`,
  /// or a promise of one, replaces the missing value; one that returns nothing gives a promise without a value.
  template <class Step>
  auto Catch(Step step) const {
    using Next = typename detail::PromiseFor<std::invoke_result_t<Step&, std::exception_ptr>>::Type;
    Next next;
    WhenSettled([step = std::move(step), next](const Promise& self) mutable {
      if (self.IsRejected()) return next.SettleWith([&] { return step(self.GetError()); });
      if constexpr (std::is_same_v<Next, Promise<>>) {
        next.Resolve();
      } else {
        next.Resolve(self.GetValue());
      }
    });
    return next;
  }

  /// Runs `step` either way; the result then settles as this promise did.
  Promise Finally(std::function<void()> step) const {
    Promise next;
    WhenSettled([step = std::move(step), next](const Promise& self) { next.SettleWith([&] { return step(), self; }); });
    return next;
  }

  /// Ends a chain: a rejection that reaches this point is logged as an exception.
  void Done() const {
    WhenSettled([](const Promise& self) { self._state->LogIfRejected(); });
  }

  /// Makes `other` settle as this promise does.
  void Forward(Promise other) const {
    WhenSettled([other](const Promise& self) {
      self.IsRejected() ? other.Reject(self.GetError()) : other.Resolve(self.GetValue());
    });
  }

  /// Runs `step` with this promise once it has settled, either way.
  void WhenSettled(std::function<void(const Promise&)> step) const {
    // The state owns the step, so the step must not own the state.
    _state->WhenSettled([step = std::move(step), state = _state.get()] { step(Promise(state->shared_from_this())); });
  }

 private:
  template <class>
  friend class Promise;

  explicit Promise(std::shared_ptr<State> state) : _state(std::move(state)) {}

  template <class Step>
  auto CallWithValue(Step& step) const {
    if constexpr (std::is_void_v<T>) {
      return step();
    } else {
      return step(GetValue());
    }
  }

  template <class Produce>
  void SettleWith(Produce produce) const {
    using Result = decltype(produce());
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    try {
      if constexpr (std::is_void_v<Result>) {
        produce();
        result.emplace();
      } else {
        result.emplace(produce());
      }
    } catch (...) {
      return Reject(std::current_exception());
    }
    if constexpr (std::is_same_v<Result, Promise>) {
      result->Forward(*this);
    } else {
      Resolve(std::move(*result));
    }
  }

  std::shared_ptr<State> _state;
};

/// Resolves when all have, or rejects with the first error.
Promise<> All(const std::vector<Promise<>>& promises);

/// The same, with the values in the order of the promises.
template <class T>
Promise<std::vector<T>> All(const std::vector<Promise<T>>& promises) {
  const auto slots = std::make_shared<std::vector<std::optional<T>>>(promises.size());
  std::vector<Promise<>> stored;
  for (std::size_t i = 0; i < promises.size(); ++i) {
    stored.push_back(promises[i].Then([slots, i](const T& value) { (*slots)[i] = value; }));
  }
  return All(stored).Then([slots] {
    std::vector<T> values;
    for (std::optional<T>& slot : *slots) values.push_back(std::move(*slot));
    return values;
  });
}

/// Resolves on the main thread, in a later frame, once that much real time has passed. Call it on the main thread.
Promise<> Delay(float realSeconds);

}  // namespace engine
