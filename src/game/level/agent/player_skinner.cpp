/*
 * Rebuilds the agent and its show model whenever a skin is equipped or the weapon type changes.
 * EquipSkin takes the crosshair, path and weapon from the old agent, ReplaceModels swaps the
 * objects, Rewire points the other systems at the new agent, and then the saved items are handed
 * over. This order matters, because the old agent is destroyed on the way and its components go
 * with it.
 */
#include "game/level/agent/player_skinner.h"

#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/analytics/analytics_controller.h"
#include "game/level/agent/player_aim_display.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/agent/player_show_gun.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/characters/character_animations.h"
#include "game/level/combat/cross_hair.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/skin_model.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/floors/stage_spawn_system.h"
#include "game/level/paths/simple_path.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/upgrade/weapon_upgrade_controller.h"

namespace Ostrel {

void PlayerSkinner::Describe(engine::TypeBuilder<PlayerSkinner>& type) {
  type.Field("_currentPlayer", &PlayerSkinner::_currentPlayer)
      .Field("_celebrationPlayerModel", &PlayerSkinner::_celebrationPlayerModel)
      .Field("_showPlayerParent", &PlayerSkinner::_showPlayerParent)
      .Field("_skinModels", &PlayerSkinner::_skinModels)
      .Field("_weaponData", &PlayerSkinner::_weaponData)
      .Operation("EquipSkin", &PlayerSkinner::EquipSkin)
      .Operation("OnItemSelected", &PlayerSkinner::OnItemSelected);
}

void PlayerSkinner::OnWake() {
  // Kept from the start, so that every later agent is created under the same parent.
  _playerParent = _currentPlayer->GetTransform().Parent();
  _cam = engine::FindObjectOfType<CameraController>();
  _stageSpawnSystem = engine::FindObjectOfType<LevelDesign::StageSpawnSystem>();
  _weaponUpgradeController = engine::FindObjectOfType<WeaponUpgradeController>();
  _analyticsController = AnalyticsController::Instance();
}

void PlayerSkinner::OnStart() {
  // Removed before the first build, which creates its own show model.
  if (_celebrationPlayerModel) {
    engine::Log::Info("celebrationPlayerModelAnimator " + _celebrationPlayerModel->Name());
    engine::Destroy(_celebrationPlayerModel);
  }
  EquipSkin(GameDataManager::Instance()->GetUseSkin());
}

void PlayerSkinner::EquipSkin(int id) {
  // Looked up first, so an id out of range fails before anything is torn down. A negative id
  // becomes a huge index through the cast and is out of range too.
  const SkinModel& skin = *_skinModels.at(static_cast<std::size_t>(id));

  PlayerAimDisplayCrossHair = _currentPlayer->GetComponent<PlayerAimDisplay>()->GetCrossHair();
  PlayerAimDisplayCrossHair->Owner().SetActive(true);
  PlayerPathFollowerCurrentPath = _currentPlayer->GetComponent<PlayerPathFollower>()->CurrentSimplePath();
  // Also serves SetWeapon as the weapon of the last build, to compare types with.
  GuyShooterWeapon = _currentPlayer->GetComponent<GuyShooter>()->Weapon;

  ReplaceModels(skin);
  Rewire(skin);

  _currentPlayer->GetComponent<PlayerAimDisplay>()->SetCrossHair(PlayerAimDisplayCrossHair);
  _currentPlayer->GetComponent<PlayerPathFollower>()->SetCurrentPath(PlayerPathFollowerCurrentPath);
  Arm(GuyShooterWeapon);
}

void PlayerSkinner::ReplaceModels(const SkinModel& skin) {
  // Reads _currentPlayer at each call, so it finds the old model before the swap and the new one
  // after it. Inactive objects are included because a laser death may have left the body switched
  // off.
  const auto model = [this]() -> engine::Transform& {
    return _currentPlayer->GetComponentInChildren<CharacterAnimations>(engine::Inactive::Include)->GetTransform();
  };
  // Taken before the swap, so that the new model faces the way the old one did.
  const engine::Quat heading = model().Rotation();
  // Destruction waits for the end of the frame; until then the two agents must not both be seen or touch triggers.
  _currentPlayer->SetActive(false);
  engine::Destroy(_currentPlayer);
  _currentPlayer = engine::Instantiate(skin.skinTemplate, _playerParent);
  model().SetRotation(heading);

  engine::Destroy(_currentShowPlayer);
  _currentShowPlayer = engine::Instantiate(skin.celebrationModels, _showPlayerParent);
}

void PlayerSkinner::Rewire(const SkinModel& skin) {
  const engine::Ref<engine::Transform> player = &_currentPlayer->GetTransform();
  // The camera and the spawn system are used without a check and must exist in the scene, while
  // the upgrade and analytics controllers may be absent.
  _cam->SetFollowTarget(player);
  _cam->SetMainTarget(player);
  _stageSpawnSystem->SetPlayer(player);
  if (_weaponUpgradeController) _weaponUpgradeController->SetPlayer(_currentPlayer->GetComponent<GuyShooter>());
  if (_analyticsController) {
    _analyticsController->SetPlayerSkinName(skin.name);
    _analyticsController->SetPlayer(_currentPlayer->GetComponent<PlayerPathFollower>());
  }
  FloorTransitionController::Instance()->FindReferences();
}

// Arms the current agent first, because a rebuild reads the weapon back from its shooter. Another
// weapon of the same type needs no rebuild. EquipSkin ends in Arm and not here, so a rebuild
// cannot start another.
void PlayerSkinner::SetWeapon(engine::Ref<WeaponData> weapon) {
  Arm(weapon);
  // Before the first build there is nothing to compare with, and that build is still to come.
  if (GuyShooterWeapon && weapon->weaponType != GuyShooterWeapon->weaponType)
    EquipSkin(GameDataManager::Instance()->GetUseSkin());
}

void PlayerSkinner::Arm(const engine::Ref<WeaponData>& weapon) {
  _currentPlayer->GetComponent<GuyShooter>()->SetWeapon(weapon);
  // The show model is created by the first build, so before that only the agent itself is armed.
  if (_currentShowPlayer) _currentShowPlayer->GetComponentInChildren<playerShowGun>()->SetWeapon(*weapon);
}

}  // namespace Ostrel
