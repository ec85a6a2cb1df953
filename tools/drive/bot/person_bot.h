#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "drive/bot/sightings.h"
#include "engine/math/random.h"

namespace drive {

class Driver;

/// Plays one run within a person's limits. It looks at the screen ten times a second and knows only what it has seen
/// there (`Sightings`); what it decides at a look lands a quarter of a second later; and it means each press to last as
/// long as its plan walks, but the finger lifts after 0.7 to 1.3 times that, drawn from the seed, unless it sees the
/// agent walk on past its mark, and lifts then, as late again.
class PersonBot {
 public:
  static constexpr double kLook = 0.1;           ///< Real seconds between two looks.
  static constexpr double kLag = 0.25;           ///< Real seconds from a look to the touch that it leads to.
  static constexpr float kShortestPress = 0.7f;  ///< Of the press that was meant.
  static constexpr float kLongestPress = 1.3f;

  /// `choice` is the hack button that it takes, counted round and round. `sightings` are what it remembers of the
  /// floor's earlier tries, and learns on this one.
  PersonBot(Driver& driver, std::size_t choice, std::uint64_t seed, Sightings& sightings);

  /// Looks, decides, and runs the frames until the next look. Call it for as long as the run goes on.
  void Step();

  /// Lifts the finger.
  void Stop();

 private:
  /// A press decided at a look. Times are real seconds on the virtual clock.
  struct Press {
    double down = 0;
    double meantUp = 0;
    double up = 0;
    float stretch = 1;  ///< What the finger makes of a press meant to last one second.
  };

  void Decide();
  /// Whether the player expects the finger to be down at that moment.
  bool ExpectsHeld(double time) const;
  void RunUntil(double time);
  void Hold(bool held);

  Driver& _driver;
  std::size_t _choice;
  engine::Random _stretches;
  Sightings& _sightings;
  std::optional<Press> _press;
  bool _holding = false;
  bool _started = false;
  int _looksWaited = 0;  ///< Since the plan last walked.
  int _boldLooks = 0;    ///< For so many more, it does without a margin.
};

}  // namespace drive
