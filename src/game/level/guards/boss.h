#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "game/level/guards/boss_skinner.h"
#include "game/level/guards/bounty.h"

class IntVariable;

namespace Ostrel {

class Guy;
class GuyShooter;
class HpBar;

/// The enemy of the tenth floor, whose death wins the building.
class Boss final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Boss>& type);

 private:
  void OnWake() override;
  void OnStart() override;
  /// His bar belongs to the interface, which outlives his floor.
  void OnDestroy() override;
  void OnHit(engine::Vec3 hitDirection);
  void OnDead(engine::Vec3 hitDirection);

  engine::Ref<IntVariable> _currentBuildingId;  ///< From 1.
  int _maxHp = 25;
  engine::Ref<HpBar> _hpBar;  ///< Without one, that of the level's interface that is tagged "BossLife".
  engine::Ref<Ostrel::BossSkinner> BossSkinner;
  int _hp = 10;  ///< Replaced at start.
  engine::Ref<Guy> _guy;
  engine::Ref<GuyShooter> _guyShooter;
  Bounty _bounty{150};
};

}  // namespace Ostrel
