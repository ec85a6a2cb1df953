/*
 * Builds lists of steps and plays them as one coroutine on the executor's host. The Add methods
 * wrap an action, delay or condition in a step that returns a routine. `RunRepeat` clears the stop
 * flags and goes through `StartSequence` and `RunOn` to `GlobalRoutine`, which awaits the steps in
 * order and repeats the pass. `Stop` and `StopNow` only set flags, which that loop reads between
 * passes and steps.
 */
#include "framework/core/runtime/sequence.h"

#include "framework/core/log/harbek_log.h"
#include "framework/core/runtime/main_thread_executor.h"

namespace Corvana::Services::DevTools {
namespace {

using engine::Routine;

constexpr std::string_view IS_NOT_RUNNING = "Sequence is not Running";
constexpr std::string_view IS_RUNNING = "Sequence is already Running";

template <class Wait>
Routine WaitFor(float seconds) {
  co_await Wait{seconds};
}

Routine WaitForFrames(int count) {
  for (; count > 0; --count) co_await engine::NextFrame{};
}

// Takes the condition by value: the coroutine keeps its own copy across waits, where a reference
// could dangle.
Routine WaitForCondition(std::function<bool()> condition) { co_await engine::Until(std::move(condition)); }

}  // namespace

SequencePtr Sequence::Create() { return SequencePtr(new Sequence()); }

SequencePtr Sequence::Run(Action function, float delay) { return RunRepeat(std::move(function), 1, delay); }

SequencePtr Sequence::Run(Routine enumerator, float delay) {
  const SequencePtr sequence = Create();
  sequence->AddAction(std::move(enumerator)).Run(delay);
  return sequence;
}

Sequence& Sequence::AddAction(Action function) {
  return AddStep([function = std::move(function)] {
    function();
    // The empty routine makes `GlobalRoutine` wait one frame after the action.
    return Routine();
  });
}

Sequence& Sequence::AddAction(Routine enumerator) {
  // The first pass moves the routine out. The shared pointer keeps the step copyable, as
  // `std::function` requires, and sequences that share the step also share that one use.
  return AddStep([routine = std::make_shared<Routine>(std::move(enumerator))] { return std::move(*routine); });
}

Sequence& Sequence::AddDelay(float time) {
  return AddStep([time] { return WaitFor<engine::Seconds>(time); });
}

Sequence& Sequence::AddRealTimeDelay(float time) {
  return AddStep([time] { return WaitFor<engine::RealSeconds>(time); });
}

Sequence& Sequence::AddFrameDelay(int frameCount) {
  return AddStep([frameCount] { return WaitForFrames(frameCount); });
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
  return AddStep([condition = std::move(condition)] { return WaitForCondition(condition); });
}

Sequence& Sequence::AddSequence(const Sequence& seq) {
  // A copy, since `seq` may be this sequence.
  for (const auto& step : std::vector(seq._registeredRoutines)) _registeredRoutines.push_back(step);
  return *this;
}

Sequence& Sequence::AddStep(Step step) {
  _registeredRoutines.push_back(std::make_shared<Step>(std::move(step)));
  return *this;
}

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate) {
  if (_isRunning) return HarbekLog::LogWarning(IS_RUNNING);
  // Cleared before the start, because the first steps may run inside the call below and may ask to
  // stop; clearing later would lose that.
  _stopNow = false;
  _stop = false;
  Tools::Ambit::MainThreadExecutor::StartSequence(*this, numberOfRepeat, initialDelay, repeateRate);
}

void Sequence::RunOn(Tools::Ambit::MainThreadExecutor& thread, float initialDelay, float repeateRate,
                     int numberOfRepeat) {
  // `shared_from_this` needs a `shared_ptr` owner, which the private constructor and `Create` see
  // to.
  thread.StartRoutine(GlobalRoutine(shared_from_this(), initialDelay, repeateRate, numberOfRepeat));
}

void Sequence::Stop() {
  if (!_isRunning) HarbekLog::LogWarning(IS_NOT_RUNNING);
  // Set even after the warning. `RunRepeat` clears it, but a direct `RunOn` would end after one
  // pass.
  _stop = true;
}

void Sequence::StopNow() {
  if (!_isRunning) HarbekLog::LogWarning(HarbekLog::LogSource::Sequence, IS_NOT_RUNNING);
  _stopNow = true;
}

// `self` is held by value in the coroutine, which keeps the sequence alive between waits.
Routine Sequence::GlobalRoutine(SequencePtr self, float initialDelay, float repeateRate, int numberOfRepeat) {
  const bool endless = numberOfRepeat == kForever;
  self->_isRunning = true;
  if (initialDelay > 0) co_await engine::Seconds{initialDelay};

  // A count of 3 goes 3, 2, 1 and breaks after the third pass; 0 breaks after the first.
  for (int remaining = numberOfRepeat;;) {
    const std::int64_t firstFrame = engine::Time::FrameCount();
    // The size is read afresh for each step, so steps added during a pass still run in it, and
    // `Clear` ends it.
    for (std::size_t i = 0; i < self->_registeredRoutines.size() && !self->_stopNow; ++i) {
      const std::shared_ptr<Step> step = self->_registeredRoutines[i];
      if (Routine wait = (*step)()) {
        co_await std::move(wait);
      } else {
        co_await engine::NextFrame{};
      }
    }
    // Tested after the pass: `Stop` during the initial delay still lets one pass run, while
    // `StopNow` skips its steps. Leaving here also spares a wait after the last pass.
    if (self->_stop || self->_stopNow || (!endless && remaining <= 1)) break;
    if (!endless) --remaining;

    if (repeateRate > 0) {
      co_await engine::Seconds{repeateRate};
    } else if (endless && engine::Time::FrameCount() == firstFrame) {
      // Passes that never wait would hang the frame.
      co_await engine::NextFrame{};
    }
  }
  self->_isRunning = false;
}

}  // namespace Corvana::Services::DevTools
