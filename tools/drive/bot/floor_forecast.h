#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Ostrel {
class Guy;
class Laser;
}  // namespace Ostrel

namespace drive {

class Foresight;

/// What a watchful player expects of the next seconds: for each place along the path ahead and each moment, who could
/// see the agent there and whom the agent could shoot. It only reads the scene, and is good for the present frame.
class FloorForecast {
 public:
  static constexpr float kTick = 0.1f;  ///< Game seconds. Places are one tick's walk apart.
  static constexpr int kTicks = 75;
  static constexpr int kPlaces = 36;
  static constexpr int kMaxTargets = 16;

  /// One bit for each of `Targets`.
  using TargetSet = std::bitset<kMaxTargets>;

  /// A guard, a boss or a barrel.
  struct Target {
    engine::Ref<Ostrel::Guy> guy;
    int shotsToKill = 1;
    float blastRadius = 0;
    bool isBoss = false;
  };

  /// On the floor, and where it looks.
  struct Stance {
    engine::Vec3 position;
    engine::Vec3 forward;
  };

  /// One stance for each tick, and one more.
  using Track = std::array<Stance, kTicks + 2>;

  /// One place at one moment.
  struct Prospect {
    TargetSet seenBy;
    TargetSet nearlySeenBy;  ///< Had the agent been a little early, late or out of place.
    TargetSet inReach;
    bool caught = false;  ///< By a laser or a camera.
    bool nearlyCaught = false;
  };

  /// Without a `foresight`, it knows every threat near the agent and how each will move.
  FloorForecast(const engine::SceneObject& agent, const std::vector<engine::Ref<engine::SceneObject>>& rooms,
                const Foresight* foresight = nullptr);

  /// Where a threat will be, as its movement says. Anything without a `Patrol` stays where it is.
  static Track Foresee(const engine::Transform& transform);

  bool IsClear() const { return _targets.empty() && _beams.empty() && _patches.empty(); }
  const std::vector<Target>& Targets() const { return _targets; }
  Prospect At(int place, int tick) const;

  /// Which of the candidates the agent's weapon would pick; there must be one.
  int Pick(TargetSet candidates, int place, int tick) const;

  /// Who falls when that target is killed at that moment: itself, and whoever its blast reaches.
  TargetSet Victims(int target, int tick) const;

 private:
  /// A target's movements and, unless it is unarmed, its cone.
  struct Watcher {
    Track track;
    std::vector<Track> otherwise;  ///< Other ways that it may go, any of which it may take.
    float range = 0;
    float halfAngle = 0;
  };

  struct Beam {
    Track track;
    std::array<float, kTicks + 2> length;  ///< 0 while it is sunk in the floor.
  };

  /// An obstacle on a patrol: a box, centred on its track.
  struct MovingCover {
    Track track;
    engine::Vec3 halfSize;
  };

  struct Patch {
    Track track;
    float radius = 0;
  };

  Track Expect(const engine::Transform& transform) const;
  /// Near the agent, and known.
  bool IsNear(const engine::Component& threat) const;
  void AddTarget(Ostrel::Guy& guy, int damage);
  void AddBeam(const Ostrel::Laser& laser);

  /// How far a level ray gets at that moment; infinity when nothing stops it within `limit`.
  float FreeDistance(engine::Vec3 from, engine::Vec3 direction, float limit, int tick) const;
  bool IsInSight(engine::Vec3 from, engine::Vec3 to, int tick) const;
  bool Sees(const Watcher& watcher, int tick, engine::Vec3 point, bool withMargin) const;
  bool Sees(const Watcher& watcher, const Stance& stance, int tick, engine::Vec3 point, bool withMargin) const;

  /// How far the agent at that point would be from the nearest beam or patch; negative when caught.
  float Clearance(int tick, engine::Vec3 point) const;

  const Foresight* _foresight;
  std::array<engine::Vec3, kPlaces> _places;
  engine::LayerMask _obstacles;
  float _reach = 0;
  std::vector<Target> _targets;
  std::vector<Watcher> _watchers;  ///< In the order of `_targets`.
  std::vector<Beam> _beams;
  std::vector<Patch> _patches;
  std::vector<MovingCover> _covers;
};

/// What a player has made of the threats that he has seen, in place of their true movements.
class Foresight {
 public:
  virtual ~Foresight() = default;

  /// False for a threat that has not been seen: the forecast leaves it out.
  virtual bool Knows(const engine::Transform& threat) const = 0;
  virtual FloorForecast::Track Expect(const engine::Transform& threat) const = 0;
  /// Where else a guard may look, for a player who cannot tell which he will do. The forecast fears them all.
  virtual std::vector<FloorForecast::Track> Otherwise(const engine::Transform& threat) const = 0;
};

}  // namespace drive
