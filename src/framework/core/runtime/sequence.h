#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/routine.h"

namespace Corvana::Tools::Ambit {
class MainThreadExecutor;
}

namespace Corvana::Services::DevTools {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

/// Steps that run one after another on the executor's host. A run keeps its sequence alive, and outlives scenes: an
/// action captures a `Ref`, never `this`. Delays are seconds of game time. Main thread only.
class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  using Action = std::function<void()>;

  /// Gives the routine that the run then waits for; an empty one stands for one frame.
  using Step = std::function<engine::Routine()>;

  /// As a number of repeats.
  static constexpr int kForever = -1;

  static SequencePtr Create();

  /// Without a delay, the action has run when this returns.
  static SequencePtr Run(Action function, float delay = 0);
  static SequencePtr Run(engine::Routine enumerator, float delay = 0);

  /// `function` is an action, or a `Step` that gives a new routine for each pass.
  template <std::invocable Function>
  static SequencePtr RunRepeat(Function function, int numberOfRepeat, float initialDelay = 0, float repeateRate = 0) {
    const SequencePtr sequence = Create();
    if constexpr (std::same_as<std::invoke_result_t<Function>, engine::Routine>) {
      sequence->AddStep(std::move(function));
    } else {
      sequence->AddAction(std::move(function));
    }
    sequence->RunRepeat(numberOfRepeat, initialDelay, repeateRate);
    return sequence;
  }

  /// The run goes on one frame after the action.
  Sequence& AddAction(Action function);

  /// A routine can run only once, so later passes find this step done.
  Sequence& AddAction(engine::Routine enumerator);
  Sequence& AddDelay(float time);
  Sequence& AddRealTimeDelay(float time);
  Sequence& AddFrameDelay(int frameCount);
  Sequence& WaitUntil(std::function<bool()> condition);

  /// Appends the steps that `seq` has now.
  Sequence& AddSequence(const Sequence& seq);
  void Clear() { _registeredRoutines.clear(); }

  void Run(float delay = 0) { RunRepeat(1, delay); }

  /// Makes one pass at least, and waits `repeateRate` between passes. Only warns when the sequence already runs.
  void RunRepeat(int numberOfRepeat, float initialDelay = 0, float repeateRate = 0);

  /// Checks nothing, and keeps an earlier request to stop.
  void RunOn(Tools::Ambit::MainThreadExecutor& thread, float initialDelay = 0, float repeateRate = -1,
             int numberOfRepeat = 1);

  /// Ends the run after the current pass.
  void Stop();

  /// Ends the run after the current step.
  void StopNow();

  /// Stays true for good when a step throws or the host's routines are stopped.
  bool IsRunning() const { return _isRunning; }

 private:
  Sequence() = default;

  static engine::Routine GlobalRoutine(SequencePtr self, float initialDelay, float repeateRate, int numberOfRepeat);
  Sequence& AddStep(Step step);

  /// Shared, so that a step outlives a call in which it clears the sequence.
  std::vector<std::shared_ptr<Step>> _registeredRoutines;
  bool _stopNow = false;
  bool _stop = false;
  bool _isRunning = false;
};

}  // namespace Corvana::Services::DevTools
