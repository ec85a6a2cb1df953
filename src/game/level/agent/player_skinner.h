#pragma once

#include <vector>

#include "framework/core/runtime/singleton_behaviour.h"

class CrossHair;
class SkinModel;
class WeaponData;

namespace Ostrel::LevelDesign {
class StageSpawnSystem;
}  // namespace Ostrel::LevelDesign

namespace Ostrel {

class AnalyticsController;
class CameraController;
class SimplePath;
class WeaponUpgradeController;

/// Builds the agent and its show model from a skin, and holds the catalogues of skins and weapons.
class PlayerSkinner final : public SingletonBehaviour<PlayerSkinner> {
 public:
  static void Describe(engine::TypeBuilder<PlayerSkinner>& type);

  /// Replaces the agent and the show model, and points everything that followed the old agent at the new one.
  /// Throws `std::out_of_range`, with nothing changed, for an unknown id.
  void EquipSkin(int id);
  void OnItemSelected(int id) { EquipSkin(id); }
  /// Arms the agent and the show model. A weapon that is held differently rebuilds both.
  void SetWeapon(engine::Ref<WeaponData> weapon);

  engine::Ref<engine::SceneObject> CurrentPlayer() const { return _currentPlayer; }

  std::vector<engine::Ref<SkinModel>> _skinModels;   ///< By skin id.
  std::vector<engine::Ref<WeaponData>> _weaponData;  ///< By weapon level - 1.

  // Carried over from the old agent at the last rebuild.
  engine::Ref<CrossHair> PlayerAimDisplayCrossHair;
  engine::Ref<SimplePath> PlayerPathFollowerCurrentPath;
  engine::Ref<WeaponData> GuyShooterWeapon;

 private:
  void OnWake() override;
  void OnStart() override;
  void ReplaceModels(const SkinModel& skin);
  void Rewire(const SkinModel& skin);
  void Arm(const engine::Ref<WeaponData>& weapon);

  engine::Ref<engine::SceneObject> _currentPlayer;
  engine::Ref<engine::SceneObject> _celebrationPlayerModel;  ///< The scene's placeholder, gone after the start.
  engine::Ref<engine::SceneObject> _currentShowPlayer;
  engine::Ref<engine::Transform> _showPlayerParent;
  engine::Ref<engine::Transform> _playerParent;
  engine::Ref<CameraController> _cam;
  engine::Ref<LevelDesign::StageSpawnSystem> _stageSpawnSystem;
  engine::Ref<WeaponUpgradeController> _weaponUpgradeController;
  engine::Ref<AnalyticsController> _analyticsController;
};

}  // namespace Ostrel
