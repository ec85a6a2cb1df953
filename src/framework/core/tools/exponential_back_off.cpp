/*
 * Runs an attempt and repeats it after a delay that grows with each reported failure. The caller
 * drives it: `Start` makes the first attempt, and each outcome must come back through `Failed` or
 * `Succeded`.
 */
#include "framework/core/tools/exponential_back_off.h"

namespace Corvana::Tools::Class {

ExponentialBackOff::ExponentialBackOff(std::function<void(int)> actionToRepeat, float intitialTimeToWait,
                                       float multiplicator, int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWait(intitialTimeToWait),
      _multiplicator(multiplicator),
      _maximumRepetition(maximumRepetition) {
  Reset();
}

void ExponentialBackOff::Start() {
  Reset();
  // `Reset` leaves the success flag set. It is cleared before the attempt, which may report its
  // outcome at once.
  _hasSucceded = false;
  _actionToRepeat(0);
}

void ExponentialBackOff::Failed() {
  _hasSucceded = false;
  ++_nbRepeated;
  // With a maximum of 3, two failures schedule attempts 1 and 2, and the third ends the run.
  if (_maximumRepetition != kNoLimit && _nbRepeated >= _maximumRepetition) {
    _hasFailed = true;
    return;
  }
  CancelRetry();
  _currentSequence = Services::DevTools::Sequence::Create();
  // `this` cannot dangle: the destructor stops the sequence before this step.
  _currentSequence->AddDelay(_currentDelay).AddAction([this] { _actionToRepeat(_nbRepeated); }).Run();
  // Grows only after this retry is scheduled: 1 second and a factor of 2 wait 1, 2, then 4.
  _currentDelay *= _multiplicator;
}

void ExponentialBackOff::Succeded() {
  _hasFailed = false;
  _hasSucceded = true;
  _currentDelay = _initialTimeToWait;
}

void ExponentialBackOff::Reset() {
  CancelRetry();
  Succeded();
  _nbRepeated = 0;
}

void ExponentialBackOff::CancelRetry() {
  if (_currentSequence && _currentSequence->IsRunning()) _currentSequence->StopNow();
}

}  // namespace Corvana::Tools::Class
