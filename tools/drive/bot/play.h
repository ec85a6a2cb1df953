#pragma once

#include <string>

namespace drive {

class Driver;

/// What came of a bot's play.
struct PlayReport {
  int passed = 0;        ///< Floors.
  int lost = 0;          ///< Runs played with care.
  int recklessLost = 0;  ///< Runs that never lifted the finger.
  double seconds = 0;    ///< On the virtual clock.
  int adverts = 0;       ///< Watched to their end for a reward.

  /// Times that the agent stood for two seconds with the finger down, in a run and free to walk; and where first.
  int standStills = 0;
  std::string firstStandStill;
};

/// How the bot plays.
struct PlayStyle {
  bool reckless = false;        ///< The first try of each floor never waits.
  bool watchesAdverts = false;  ///< It takes every rewarded offer, and watches its advert.
  bool presses = false;         ///< It walks in presses of 0.2 to 3 seconds, drawn from the seed, as a person does.
};

/// Plays by touches alone, from wherever the game is, until `floors` more are passed and the home page shows. Throws
/// after ten minutes without a floor passed.
PlayReport Play(Driver& driver, int floors, PlayStyle style);
inline PlayReport Play(Driver& driver, int floors, bool reckless = false) {
  return Play(driver, floors, PlayStyle{.reckless = reckless});
}

/// Plays the run that is under way to its end, and tells whether it passed the floor. Throws after ten minutes. With a
/// `report`, it counts the agent's stand-stills there.
bool PlayRun(Driver& driver, bool reckless = false, int hackChoice = 0, bool presses = false,
             PlayReport* report = nullptr);

}  // namespace drive
