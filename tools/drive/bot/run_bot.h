#pragma once

#include <cstddef>

namespace drive {

class Driver;

/// Plays one run by touches alone: it holds and lifts a finger, chooses what to hack and dismisses the boss.
class RunBot {
 public:
  /// A `reckless` bot never waits. `choice` is the hack button that it takes, counted round and round.
  RunBot(Driver& driver, bool reckless, std::size_t choice) : _driver(driver), _reckless(reckless), _choice(choice) {}

  /// Plays on for a moment. Call it for as long as the game page shows.
  void Step();

  /// Lifts the finger.
  void Stop() { Hold(false); }

 private:
  void Hold(bool held);
  void AnswerPrompt();
  bool WantsToWalk();

  Driver& _driver;
  bool _reckless;
  std::size_t _choice;
  bool _holding = false;
  int _ticksWaited = 0;  ///< Since the last step forward.
  int _boldTicks = 0;    ///< For so many more, it does without a margin.
};

}  // namespace drive
