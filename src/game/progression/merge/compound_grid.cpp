/*
 * Keeps a slot, its tile and the saved record in step, and pays the tile's income while the slot
 * is filled. SetWeapon and ClearGrild write the new level to the record under the slot's index.
 * SetWeapon does not touch the slot that the tile came from, so the caller has to clear or refill
 * that one.
 */
#include "game/progression/merge/compound_grid.h"

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/merge/merge_economy.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/wallet/large_num.h"
#include "game/progression/widgets/visibility.h"

namespace {

// Income is worked out per second, so a different period would change what a tile earns.
constexpr float kPaySeconds = 1;

}  // namespace

void CompoundGrid::Describe(engine::TypeBuilder<CompoundGrid>& type) {
  type.Field("canCompoundTip", &CompoundGrid::canCompoundTip).Field("index", &CompoundGrid::index);
}

void CompoundGrid::CreatSpriteObj(const engine::Ref<engine::Template>& tileTemplate, int level, bool isUP, bool isHight,
                                  bool canBreak) {
  const engine::Ref<engine::SceneObject> object = engine::Instantiate(tileTemplate, GetTransform());
  object->SetName(fmt::format("Lv_{}", level));
  const auto tile = object->GetComponent<DragSprite>();
  // Sets the tile's level, which SetWeapon then saves; the other way round, the default level 1
  // would be recorded.
  tile->ShowSpriteObject(level, isUP, isHight, canBreak);
  SetWeapon(*tile);
}

void CompoundGrid::SetWeapon(DragSprite& tile) {
  weapon = tile;
  tile.previousPar = this;
  tile.RestIn(*this);
  GameDataManager::Instance()->SetWeaponLevelForGrid(index, tile.weaponLevel);
}

// Lets go of the tile without destroying it. Level 0 in the record stands for an empty slot.
void CompoundGrid::ClearGrild() {
  weapon = {};
  GameDataManager::Instance()->SetWeaponLevelForGrid(index, 0);
}

void CompoundGrid::ShowCompoundTip(bool shown) {
  showCompoundTip = shown;
  SetShown(canCompoundTip, shown);
}

void CompoundGrid::OnUpdate() {
  // Dragged and merging tiles pay too, since their slot keeps them.
  if (!weapon) return;
  time += engine::Time::Delta();
  if (time <= kPaySeconds) return;
  time = 0;
  const int level = weapon->weaponLevel;
  const LargeNum income = MergeEconomy::Income(level, Armoury::WeaponOfLevel(level)->IntervalTime);
  UIManager::Instance()->RewardAddMoney(CompoundController::Boosted(income));
}
