/*
 * Turns what a routine awaits into a record in its run, which the scheduler reads to decide when
 * to resume it. Awaiting another routine instead makes that one the run's innermost, with a link
 * back to its awaiter. Frames and runs come from free lists by size, one set for each thread,
 * which therefore need no lock.
 */
#include "engine/async/routine.h"

#include <array>
#include <new>

#include "engine/async/routine_scheduler.h"
#include "engine/base/global.h"
#include "engine/base/sanitizer.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

using detail::RoutineRun;
using Pause = Routine::promise_type::Pause;
using Wait = RoutineRun::Wait;

Pause PauseFor(RoutineRun& run, Wait wait, RoutinePhase phase = RoutinePhase::Update) {
  run.wait = wait;
  run.phase = phase;
  // `IsDue` compares this with the current frame, so a wait in the update phase cannot end in the
  // frame that began it.
  run.waitingSinceFrame = Time::FrameCount();
  return {};
}

/// Blocks are kept in classes of this many bytes, up to the last class; larger ones are not kept.
constexpr std::size_t kClassBytes = 64, kClasses = 32;

struct FreeBlock {
  FreeBlock* next;
};

/// Under the address sanitizer every block is the system's, so that a use after the end of a routine is caught.
#ifdef OSTREL_ADDRESS_SANITIZER
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif

thread_local std::array<FreeBlock*, kClasses> freeBlocks{};

// Rounds up: 100 bytes give class 2, a block of 128. Allocating and freeing must pass the same
// size, or the block lands in the wrong list.
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }

}  // namespace

void* detail::AllocateRecycled(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (!kRecycles || sizeClass >= kClasses) return ::operator new(size);
  if (FreeBlock* block = freeBlocks[sizeClass]) {
    freeBlocks[sizeClass] = block->next;
    return block;
  }
  return ::operator new(sizeClass* kClassBytes);
}

void detail::FreeRecycled(void* block, std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (!kRecycles || sizeClass >= kClasses) return ::operator delete(block);
  freeBlocks[sizeClass] = new (block) FreeBlock{freeBlocks[sizeClass]};
}

Pause Routine::promise_type::await_transform(NextFrame) { return PauseFor(*_run, Wait::Phase); }

Pause Routine::promise_type::await_transform(EndOfFrame) {
  return PauseFor(*_run, Wait::Phase, RoutinePhase::EndOfFrame);
}

Pause Routine::promise_type::await_transform(NextPhysicsStep) {
  return PauseFor(*_run, Wait::Phase, RoutinePhase::PhysicsStep);
}

Pause Routine::promise_type::await_transform(Seconds wait) {
  _run->deadline = Time::Now() + wait.duration;
  return PauseFor(*_run, Wait::GameTime);
}

Pause Routine::promise_type::await_transform(RealSeconds wait) {
  _run->deadline = Time::RealSinceStartup() + wait.duration;
  return PauseFor(*_run, Wait::RealTime);
}

Pause Routine::promise_type::await_transform(Until wait) {
  // A condition that holds already does not suspend. A run that was stopped must suspend even so,
  // since `Step` notices the end only once control returns to it.
  if (!_run->ended && wait.condition()) return {.ready = true};
  _run->condition = std::move(wait.condition);
  return PauseFor(*_run, Wait::Condition);
}

Pause Routine::promise_type::await_transform(RoutineHandle other) {
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::promise_type::Descend Routine::promise_type::await_transform(Routine inner) {
  // The awaiting frame owns the inner one, so destroying the root frees the whole chain. No wait
  // is recorded, so `Step` resumes the inner routine at once; an empty one causes no suspension.
  _inner = std::move(inner);
  if (_inner) {
    promise_type& promise = _inner._coroutine.promise();
    promise._run = _run;
    promise._outer = Coroutine::from_promise(*this);
    _run->innermost = _inner._coroutine;
  }
  return {.inner = _inner._coroutine};
}

void Routine::promise_type::Descend::await_resume() const {
  // Throws inside the awaiting routine, which can catch it.
  if (inner && inner.promise()._error) std::rethrow_exception(inner.promise()._error);
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && !run->ended;
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) RoutineScheduler::Stop(*run);
}

RoutineHandle StartDetachedRoutine(Routine routine) {
  return Global<RoutineScheduler>().Start(std::move(routine), nullptr);
}

}  // namespace engine
