#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "drive/bot/floor_forecast.h"

namespace drive {

/// What a player makes of the threats that he has seen on the screen, look by look. One that he has seen repeat itself
/// he expects to go on repeating; any other to carry on as it was last seen going, turning or gliding at the same pace.
/// He knows nothing of what has not yet been on the screen. He remembers the rhythms that he has made out over the
/// tries of a floor, and on the next try finds where in its rhythm each threat is, once it has shown enough of it.
class Sightings final : public Foresight {
 public:
  /// A new try of the same floor: what was seen is forgotten, but not the rhythms that were made out.
  void NewTry() { _memories.clear(); }

  /// Notes where each threat of the rooms is drawn now, if it is on the screen, at the present game time.
  void Look(const std::vector<engine::Ref<engine::SceneObject>>& rooms);

  bool Knows(const engine::Transform& threat) const override;
  FloorForecast::Track Expect(const engine::Transform& threat) const override;
  /// A threat that has halted after a movement may come back at once, or stay: it is expected to come back, and
  /// otherwise to stay. Halted in a rhythm that is known, it may leave at once, or as late as the rhythm lets it.
  std::vector<FloorForecast::Track> Otherwise(const engine::Transform& threat) const override;

  /// The game seconds after which the threat repeats itself, if that has been made out, on this try or before.
  std::optional<double> PeriodOf(const engine::Transform& threat) const;

 private:
  struct Sighting {
    double time = 0;  ///< Game seconds.
    FloorForecast::Stance stance;
  };
  /// Oldest first.
  using Seen = std::deque<Sighting>;

  /// One period of a rhythm, its times counted from its start.
  struct Rhythm {
    double period = 0;
    Seen sightings;
  };

  struct Memory {
    Seen sightings;
    std::optional<double> period;
  };

  static FloorForecast::Stance StanceAt(const Seen& sightings, double time);
  static bool Repeats(const Seen& sightings, double period);
  static std::optional<double> FindPeriod(const Seen& sightings);
  /// The stances that they pass through, in order, with the halts left out: its times run from 0.
  static Seen Movement(const Seen& sightings);
  /// Whether they are not all of one stance.
  static bool Moves(const Seen& sightings);
  /// The first and the last of the places in the rhythm that the last sighting fits, counted from its start.
  struct Phases {
    double earliest = 0;
    double latest = 0;
  };

  static std::optional<Phases> FindPhases(const Seen& sightings, const Rhythm& rhythm);
  FloorForecast::Track InRhythm(const Memory& memory, const Rhythm& rhythm, double phase) const;
  /// Game seconds from the last sighting to that tick of a forecast.
  double Ahead(const Memory& memory, std::size_t tick) const;
  /// Its track by a rhythm that has been made out, if one has, and it can be told where in it the threat is.
  std::optional<FloorForecast::Track> Repeated(const std::string& path, const Memory& memory) const;
  /// Seen in one stance at the last two looks, or only once.
  static bool IsHalted(const Memory& memory);
  void Note(const engine::Transform& threat);
  void Note(const engine::Transform& threat, bool isOnScreen);

  std::unordered_map<std::string, Memory> _memories;  ///< By the paths of the threats.
  std::unordered_map<std::string, Rhythm> _rhythms;
  double _now = 0;
};

}  // namespace drive
