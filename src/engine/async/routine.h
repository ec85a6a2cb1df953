#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineRun;

/// Memory for routines' frames and runs. What is freed is kept for the next block of its size class, on the thread that
/// freed it, so that routines started again and again allocate nothing once the game runs steadily.
void* AllocateRecycled(std::size_t size);
void FreeRecycled(void* block, std::size_t size);

template <class T>
struct RecycledAllocator {
  using value_type = T;
  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) {}
  T* allocate(std::size_t count) { return static_cast<T*>(AllocateRecycled(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) { FreeRecycled(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const RecycledAllocator<U>&) const {
    return true;
  }
};
}  // namespace detail

/// Waits for the next frame.
struct NextFrame {};

/// Waits until this frame has been drawn.
struct EndOfFrame {};

/// Waits until the next physics step is over.
struct NextPhysicsStep {};

/// Waits for game time, which the time scale stretches, and for one frame at least.
struct Seconds {
  float duration;
};

/// Waits for real time, and for one frame at least.
struct RealSeconds {
  float duration;
};

/// Waits until a condition holds, testing it at once and then every frame. It may capture `this` and local variables.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

/// A started routine. Awaiting it waits for its end; dropping it leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;

  /// None of its remaining steps run. A routine that stops itself ends at its next wait.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}

  std::weak_ptr<detail::RoutineRun> _run;
};

/// A frame-stepped coroutine. It does nothing until `Behaviour::StartRoutine` starts it or another routine awaits it;
/// then it runs at once up to its first wait. Take arguments by value, and never make one from a capturing lambda.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(_coroutine); }

 private:
  friend class RoutineScheduler;
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

class Routine::promise_type {
 public:
  /// Hands control back to the scheduler, which has been told what the routine waits for.
  struct Pause : std::suspend_always {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
  };

  /// Hands control to an inner routine, and passes its exception on.
  struct Descend : std::suspend_always {
    Coroutine inner;
    bool await_ready() const noexcept { return !inner; }
    void await_resume() const;
  };

  static void* operator new(std::size_t size) { return detail::AllocateRecycled(size); }
  static void operator delete(void* frame, std::size_t size) { detail::FreeRecycled(frame, size); }

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { _error = std::current_exception(); }

  Pause await_transform(NextFrame);
  Pause await_transform(EndOfFrame);
  Pause await_transform(NextPhysicsStep);
  Pause await_transform(Seconds wait);
  Pause await_transform(RealSeconds wait);
  Pause await_transform(Until wait);
  Pause await_transform(RoutineHandle other);
  Descend await_transform(Routine inner);

 private:
  friend class RoutineScheduler;

  detail::RoutineRun* _run = nullptr;
  Coroutine _outer;  ///< The routine that awaits this one.
  Routine _inner;    ///< The routine that this one awaits.
  std::exception_ptr _error;
};

/// Starts a routine that belongs to no behaviour, and runs until it ends or the engine does.
RoutineHandle StartDetachedRoutine(Routine routine);

}  // namespace engine
