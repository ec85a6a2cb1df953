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

  /// One place at one moment.
  struct Prospect {
    TargetSet seenBy;
    TargetSet nearlySeenBy;  ///< Had the agent been a little early, late or out of place.
    TargetSet inReach;
    bool caught = false;  ///< By a laser or a camera.
    bool nearlyCaught = false;
  };

  FloorForecast(const engine::SceneObject& agent, const std::vector<engine::Ref<engine::SceneObject>>& rooms);

  bool IsClear() const { return _targets.empty() && _beams.empty() && _patches.empty(); }
  const std::vector<Target>& Targets() const { return _targets; }
  Prospect At(int place, int tick) const;

  /// Which of the candidates the agent's weapon would pick; there must be one.
  int Pick(TargetSet candidates, int place, int tick) const;

  /// Who falls when that target is killed at that moment: itself, and whoever its blast reaches.
  TargetSet Victims(int target, int tick) const;

 private:
  /// On the floor, and where it looks.
  struct Stance {
    engine::Vec3 position;
    engine::Vec3 forward;
  };

  /// One stance for each tick, and one more.
  using Track = std::array<Stance, kTicks + 2>;

  /// A target's movements and, unless it is unarmed, its cone.
  struct Watcher {
    Track track;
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

  static Track Foresee(const engine::Transform& transform);
  bool IsNear(const engine::Component& threat) const;
  void AddTarget(Ostrel::Guy& guy, int damage);
  void AddBeam(const Ostrel::Laser& laser);

  /// How far a level ray gets at that moment; infinity when nothing stops it within `limit`.
  float FreeDistance(engine::Vec3 from, engine::Vec3 direction, float limit, int tick) const;
  bool IsInSight(engine::Vec3 from, engine::Vec3 to, int tick) const;
  bool Sees(const Watcher& watcher, int tick, engine::Vec3 point, bool withMargin) const;

  /// How far the agent at that point would be from the nearest beam or patch; negative when caught.
  float Clearance(int tick, engine::Vec3 point) const;

  std::array<engine::Vec3, kPlaces> _places;
  engine::LayerMask _obstacles;
  float _reach = 0;
  std::vector<Target> _targets;
  std::vector<Watcher> _watchers;  ///< In the order of `_targets`.
  std::vector<Beam> _beams;
  std::vector<Patch> _patches;
  std::vector<MovingCover> _covers;
};

}  // namespace drive
