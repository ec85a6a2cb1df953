#include "game/progression/shop/store_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/merge_economy.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/shop/store_weapon_item.h"

namespace {

/// How far under the list's top edge the chosen row comes to lie.
constexpr float kRowOffset = 415;

}  // namespace

void StorePanel::Describe(engine::TypeBuilder<StorePanel>& type) {
  type.Field("weaponItemList", &StorePanel::weaponItemList).Field("weaponScrollView", &StorePanel::weaponScrollView);
}

void StorePanel::OnWake() {
  for (int i = 0; i < std::ssize(weaponItemList); ++i) weaponItemList[i]->Init(Armoury::WeaponOfLevel(i + 1));
  isInit = true;
}

void StorePanel::OnEnable() {
  if (!isInit) return;
  ShowRows();
  StartRoutine(ShowDefultSelect());
}

void StorePanel::OnUpdate() {
  // A merge that finishes, or a running boost's, can reach a new level while the shop is open.
  if (isInit && GameDataManager::Instance()->GetHightLevel() != _shownHighLevel) ShowRows();
}

void StorePanel::ShowRows() {
  _shownHighLevel = GameDataManager::Instance()->GetHightLevel();
  for (const auto& row : weaponItemList) row->Show();
}

engine::Routine StorePanel::ShowDefultSelect() {
  // The rows have their places once the frame's layout has run.
  co_await engine::EndOfFrame{};
  const int level = MergeEconomy::BestLevelOnSale(GameDataManager::Instance()->GetHightLevel());
  const float depth = std::abs(weaponItemList.at(level - 1)->GetTransform().LocalPosition().y);
  weaponScrollView->Content()->SetAnchoredPosition({0, std::max(0.0f, depth - kRowOffset)});
}
