#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace drive {

class Driver;

/// How one floor went for a player who plays it until he passes it, or gives it up.
struct FloorTries {
  int building = 0;  ///< From 1, as is the floor.
  int floor = 0;
  int tries = 0;
  bool passed = false;
  bool skipped = false;            ///< Given up after the most tries, as the game lets a player.
  int weapon = 0;                  ///< The level of the weapon in hand at the first try.
  std::vector<std::string> rooms;  ///< Of the floor, without its start and its end.
  /// The room in which each lost try ended, and the agent's place in it, in the room's space.
  std::vector<std::pair<std::string, engine::Vec3>> lostAt;
};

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
  /// Times that the finger lifted as the agent was drawn on a pad's rug or in the doorway at the end, and he was left
  /// standing there, neither the pad nor the elevator taking him within `kArrivalPatience` seconds or as he walked on;
  /// and where first. Only a bot that presses lifts it there.
  int arrivalWaits = 0;
  std::string firstArrivalWait;
  static constexpr double kArrivalPatience = 0.3;

  /// Each floor that was played as a person plays, in order.
  std::vector<FloorTries> floors;
};

/// How the bot plays.
struct PlayStyle {
  bool reckless = false;        ///< The first try of each floor never waits.
  bool watchesAdverts = false;  ///< It takes every rewarded offer, and watches its advert.
  /// It walks in presses of 0.2 to 3 seconds, drawn from the seed, as a person does, and lifts the finger the moment
  /// that the agent looks arrived at a pad or at the doorway at the end.
  bool presses = false;
  bool person = false;  ///< Within a person's limits, as `PersonBot` plays; it skips a floor after ten tries.
};

/// Plays by touches alone, from wherever the game is, until `floors` more are passed and the home page shows. Throws
/// after ten minutes without a floor passed.
PlayReport Play(Driver& driver, int floors, PlayStyle style);
inline PlayReport Play(Driver& driver, int floors, bool reckless = false) {
  return Play(driver, floors, PlayStyle{.reckless = reckless});
}

class Sightings;

/// Plays the run that is under way to its end as `PersonBot` does, remembering what it sees in `sightings`, and tells
/// whether it passed the floor.
bool PlayRunAsPerson(Driver& driver, int hackChoice, Sightings& sightings);

/// Plays the run that is under way to its end, and tells whether it passed the floor. Throws after ten minutes. With a
/// `report`, it counts the agent's stand-stills there.
bool PlayRun(Driver& driver, bool reckless = false, int hackChoice = 0, bool presses = false,
             PlayReport* report = nullptr);

}  // namespace drive
