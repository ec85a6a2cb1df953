#pragma once

#include <functional>
#include <limits>

#include "framework/core/runtime/sequence.h"

namespace Corvana::Tools::Class {

/// Repeats an attempt after each failure that its caller reports, waiting longer each time. Delays are seconds of game
/// time. Destroying it cancels the retry that waits.
class ExponentialBackOff {
 public:
  static constexpr int kNoLimit = -1;

  /// `actionToRepeat` gets the attempt's index, from 0. `maximumRepetition` counts the first attempt too.
  ExponentialBackOff(std::function<void(int)> actionToRepeat, float intitialTimeToWait, float multiplicator,
                     int maximumRepetition = std::numeric_limits<int>::max());
  ExponentialBackOff(const ExponentialBackOff&) = delete;
  ExponentialBackOff& operator=(const ExponentialBackOff&) = delete;
  ~ExponentialBackOff() { CancelRetry(); }

  /// Starts over, and makes the first attempt before it returns.
  void Start();
  void Failed();

  /// Leaves a retry that already waits.
  void Succeded();
  void Reset();

  int RepetitionIndex() const { return _nbRepeated; }
  bool HasFailed() const { return _hasFailed; }

  /// Also true before the first start.
  bool HasSucceded() const { return _hasSucceded; }
  bool IsPending() const { return !_hasSucceded && !_hasFailed; }

  /// What the next retry will wait.
  float CurrentDelay() const { return _currentDelay; }

 private:
  void CancelRetry();

  std::function<void(int)> _actionToRepeat;
  float _initialTimeToWait;
  float _multiplicator;
  float _currentDelay = 0;
  bool _hasSucceded = false;
  int _nbRepeated = 0;
  int _maximumRepetition;
  bool _hasFailed = false;
  Services::DevTools::SequencePtr _currentSequence;
};

}  // namespace Corvana::Tools::Class
