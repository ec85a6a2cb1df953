/*
 * Steps routines from one wait to the next. `Start` takes a routine to its first wait at once, and
 * `Resume` goes on with those whose phase has come and whose wait is over. Both go through
 * `StepIfDue`, which ends a run that throws. A stopped run stays in the list, marked as ended,
 * until a later `Resume` removes it.
 */
#include "engine/async/routine_scheduler.h"

#include "engine/scene/behaviour.h"

namespace engine {
namespace {

using detail::RoutineRun;
using Wait = RoutineRun::Wait;

/// Frame times are sums of rounded numbers: without this, a wait of a whole number of frames could take one more.
constexpr double kTimeTolerance = 1e-5;

bool IsDue(RoutineRun& run) {
  if (run.phase == RoutinePhase::Update && run.waitingSinceFrame == Time::FrameCount()) return false;
  switch (run.wait) {
    case Wait::GameTime: return Time::Now() >= run.deadline - kTimeTolerance;
    case Wait::RealTime: return Time::RealSinceStartup() >= run.deadline - kTimeTolerance;
    case Wait::Condition: return run.condition();
    default: return true;
  }
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
  if (!routine) return {};
  const auto run = std::allocate_shared<RoutineRun>(detail::RecycledAllocator<RoutineRun>());
  run->innermost = routine._coroutine;
  run->innermost.promise()._run = run.get();
  run->root = std::move(routine);
  run->owner = owner;
  if (owner) ++owner->_routineCount;
  _runs.push_back(run);
  StepIfDue(*run);
  return RoutineHandle(run);
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  std::erase_if(_runs, [](const auto& run) { return run->ended; });
  // Indexed, with the count taken first: a step may start routines, which can reallocate the list
  // and have already had their first step.
  for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
    RoutineRun& run = *_runs[i];
    if (!run.ended && run.phase == phase) StepIfDue(run);
  }
}

void RoutineScheduler::StepIfDue(RoutineRun& run) {
  run.executing = true;
  try {
    if (run.wait == Wait::Nothing || IsDue(run)) Step(run);
  } catch (...) {
    Stop(run);
    detail::LogCurrentException(run.owner);
  }
  run.executing = false;
  if (run.ended) Stop(run);
}

// If A awaits B and B awaits the next frame, resuming A makes B innermost and leaves no wait, so
// the loop resumes B, whose wait ends it.
void RoutineScheduler::Step(RoutineRun& run) {
  run.wait = Wait::Nothing;
  run.condition = nullptr;
  while (run.wait == Wait::Nothing && !run.ended) {
    const Routine::Coroutine current = run.innermost;
    current.resume();
    if (!current.done()) continue;

    run.innermost = current.promise()._outer;
    if (run.innermost) continue;
    // The frame survives this call because the run is marked as executing, so its error can still
    // be read below.
    Stop(run);
    if (current.promise()._error) std::rethrow_exception(current.promise()._error);
  }
}

void RoutineScheduler::Stop(RoutineRun& run) {
  // A run can be stopped during a step and again after it; the exchange lowers the owner's count
  // only once.
  if (!std::exchange(run.ended, true) && run.owner) --run.owner->_routineCount;
  // A frame that is on the stack is freed by `StepIfDue`, once it has returned.
  if (run.executing) return;
  run.condition = nullptr;
  run.root = {};
}

void RoutineScheduler::StopAllOf(Behaviour& owner) {
  for (std::size_t i = 0; i < _runs.size() && owner._routineCount > 0; ++i) {
    if (_runs[i]->owner == &owner) Stop(*_runs[i]);
  }
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < _runs.size(); ++i) Stop(*_runs[i]);
}

}  // namespace engine
