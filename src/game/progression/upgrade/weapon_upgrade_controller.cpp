/*
 * Carries the run on after a weapon level-up and sets the guards' life at the start. `Init` must
 * come first, since it reads the test group that decides who asks to continue. Without an advert
 * `LevelUp` schedules that itself; with one it only shows the popup, and `RewardThenLevelUp`
 * schedules it. Either way `AskToContinue` follows after the same delay.
 */
#include "game/progression/upgrade/weapon_upgrade_controller.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "framework/core/runtime/sequence.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/elevator/endgame_continue.h"
#include "game/level/flow/new_weapon_popup.h"
#include "game/level/guards/enemy_hp_controller.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/upgrade/weapon.h"
#include "game/progression/upgrade/weapon_shooting_room.h"
#include "game/progression/upgrade/weapon_upgrade_view.h"
#include "services/ab_testing/ab_testing.h"

using Corvana::Services::DevTools::Sequence;

namespace Ostrel {
namespace {

// Seconds that the popup has before the run goes on, for both ways of continuing.
constexpr float kContinueDelay = 3;

// Looks the object up when the delay has run out, so the scene must still hold an
// `EndgameContinue` at that moment.
void AskToContinue() { engine::FindObjectOfType<EndgameContinue>()->Continue(); }

}  // namespace

void WeaponUpgradeController::Describe(engine::TypeBuilder<WeaponUpgradeController>& type) {
  type.Field("_currentBuildingId", &WeaponUpgradeController::_currentBuildingId)
      .Field("_currentFloorId", &WeaponUpgradeController::_currentFloorId)
      .Field("_weaponUpgradeView", &WeaponUpgradeController::_weaponUpgradeView)
      .Field("_weaponShootingRoom", &WeaponUpgradeController::_weaponShootingRoom)
      .Field("EnemyHpController", &WeaponUpgradeController::EnemyHpController)
      .Field("_player", &WeaponUpgradeController::_player)
      .Field("_newWeaponPopup", &WeaponUpgradeController::_newWeaponPopup)
      .Field("Weapons", &WeaponUpgradeController::Weapons)
      .Field("_lvlUpRequireRewarded", &WeaponUpgradeController::_lvlUpRequireRewarded)
      .Operation("LevelUp", &WeaponUpgradeController::LevelUp)
      .Operation("RewardThenLevelUp", &WeaponUpgradeController::RewardThenLevelUp)
      .Operation("OnEndStage", &WeaponUpgradeController::OnEndStage)
      .Operation("Set99Percent", &WeaponUpgradeController::Set99Percent)
      .Operation("RewardThenBoost", &WeaponUpgradeController::RewardThenBoost)
      .Operation("Boost", &WeaponUpgradeController::Boost);
}

void WeaponUpgradeController::Init() {
  // Any other group name, an empty one included, means level-ups without an advert.
  _lvlUpRequireRewarded =
      Corvana::VKT::ABTesting::ABTesting::Instance()->GetGroup("UpgradeRequirement") == "WithRewarded";
  _weaponUpgradeView->Init();
  // The guards' life is based on the damage of the weapon at the player's highest level, so the
  // record must be loaded before this.
  EnemyHpController->Init(Armoury::WeaponOfLevel(GameDataManager::Instance()->GetHightLevel())->Damage);
}

void WeaponUpgradeController::LevelUp() {
  _newWeaponPopup->Disp();
  // The player still has an advert to accept or refuse here, so nothing is scheduled.
  if (_lvlUpRequireRewarded) return;
  engine::Log::Info("No rewarded so, Run Sequence");
  // The callback captures nothing and so doesn't rely on this controller when it runs.
  Sequence::Run(
      [] {
        engine::Log::Info("UpdateCompletion");
        engine::Log::Info("Continue");
        AskToContinue();
      },
      kContinueDelay);
}

// Schedules one continue in either group: from `LevelUp` when no advert is needed, from the
// routine below when one is.
void WeaponUpgradeController::RewardThenLevelUp() {
  LevelUp();
  // A second continue would be kept, and would close the next floor's reward panel unseen.
  if (_lvlUpRequireRewarded) StartRoutine(ContinueLater());
}

engine::Routine WeaponUpgradeController::ContinueLater() {
  co_await engine::Seconds{kContinueDelay};
  AskToContinue();
}

void WeaponUpgradeController::OnEndStage() { engine::Log::Info("OnEndStage"); }

}  // namespace Ostrel
