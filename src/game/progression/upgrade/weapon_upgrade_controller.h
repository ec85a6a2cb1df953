#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

class IntVariable;

namespace Ostrel {
class EnemyHPController;
class GuyShooter;
class NewWeaponPopup;
class Weapon;
class WeaponShootingRoom;
class WeaponUpgradeView;
}  // namespace Ostrel

namespace Ostrel {

/// Runs the weapon level-up page between floors, and gives the guards their life when the scene starts.
class WeaponUpgradeController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<WeaponUpgradeController>& type);

  void Init();
  void SetPlayer(engine::Ref<GuyShooter> player) { _player = player; }

  /// Shows the popup. Unless this player's level-ups need an advert, the run goes on by itself shortly after.
  void LevelUp();
  /// After the advert: shows the popup, and the run goes on shortly after.
  void RewardThenLevelUp();
  void OnEndStage();
  void Set99Percent() {}
  void RewardThenBoost() {}
  void Boost() {}

 private:
  engine::Routine ContinueLater();

  engine::Ref<IntVariable> _currentBuildingId;
  engine::Ref<IntVariable> _currentFloorId;
  engine::Ref<WeaponUpgradeView> _weaponUpgradeView;
  engine::Ref<WeaponShootingRoom> _weaponShootingRoom;
  engine::Ref<EnemyHPController> EnemyHpController;
  engine::Ref<GuyShooter> _player;
  engine::Ref<NewWeaponPopup> _newWeaponPopup;
  std::vector<engine::Ref<Weapon>> Weapons;
  bool _lvlUpRequireRewarded = false;
};

}  // namespace Ostrel
