/*
 * Plays the home screen one action at a time, reading the game's objects to decide but acting only
 * through taps and drags. PlayHome makes one choice and then waits, so that the next step sees its
 * result. Act holds the order of choice: what is open or asked for by the tutorial comes first,
 * then merging, then buying, then starting. Between steps only the count of purchases is
 * remembered, in engine::Global.
 */
#include "drive/home_bot.h"

#include <algorithm>

#include "drive/controls.h"
#include "drive/driver.h"
#include "drive/touch.h"
#include "engine/base/global.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/compound_upgrade_panel.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/wallet/wallet.h"

namespace drive {
namespace {

/// A player's pause after each action. It outlasts a merge and its level-up effect.
constexpr double kPauseSeconds = 0.7;
/// A rich player could go on buying for ever.
constexpr int kPurchasesPerVisit = 8;
constexpr float kSwipePixels = 90;

// Counts purchases since the last tap on the start button, where Act resets it.
struct Visit {
  int purchases = 0;
};

bool Dismiss(Driver& driver) {
  for (const char* wayOut :
       {"ExitPanel/Panel/Stay", "Upgrade/Panel/Continue", "Break/Panel/Decline", "Panel/Next", "Panel/Close"}) {
    if (TapControl(driver, wayOut)) return true;
  }
  // These offer their way out only after a while.
  const auto grid = CompoundController::Instance();
  // Counting an open panel as handled makes Act wait for its button, not tap at something else.
  return grid->upgradePanel->Owner().ActiveSelf() || grid->breakPanel->Owner().ActiveSelf();
}

// Drags the later of two equal weapons onto the earlier, one pair a call: levels 3, 5, 3 drag slot
// 2 onto slot 0. Busy weapons and those at the top level are passed over.
bool Merge(Driver& driver) {
  const auto& slots = CompoundController::Instance()->grids;
  const auto isFree = [](const auto& slot) { return slot->weapon && !slot->weapon->IsBusy(); };
  for (std::size_t from = 1; from < slots.size(); ++from) {
    if (!isFree(slots[from]) || slots[from]->weapon->weaponLevel == PlayerData::kWeaponLevels) continue;
    for (std::size_t to = 0; to < from; ++to) {
      if (!isFree(slots[to]) || slots[to]->weapon->weaponLevel != slots[from]->weapon->weaponLevel) continue;
      Drag(driver, PointOf(*slots[from]), PointOf(*slots[to]));
      return true;
    }
  }
  return false;
}

bool IsMaskShowing() {
  // Asking for the shared mask would make one.
  const auto mask = engine::FindObjectOfType<GuideManager>();
  return mask && mask->isShowing();
}

/// The backpack under the mask asks for a swipe, though it could also be closed.
bool SwipeBackpack(Driver& driver) {
  const auto hub = UIManager::Instance();
  if (!IsMaskShowing() || !hub->pcaksackPanel->Owner().ActiveSelf()) return false;
  const engine::Vec2 carousel = PointOf(*hub->guidPanel->guidSlide);
  Drag(driver, carousel, carousel - engine::Vec2(kSwipePixels, 0));
  return true;
}

// True whenever the mask is showing, even if no control or pair was found, so that Act does not go
// on to buy or start by itself.
bool FollowMask(Driver& driver) {
  if (!IsMaskShowing()) return false;
  const auto hub = UIManager::Instance();
  for (const char* control : {"Buy/ForGold", "Board/Boost", "Side/GearButton", "Home/Start"}) {
    if (TapControl(driver, control)) {
      if (hub->guidPanel->State() == GUIDE_STATE::TWO) Merge(driver);
      return true;
    }
  }
  Merge(driver);
  return true;
}

/// Makes room in a full grid, which has no pairs left.
void SellWeakest(Driver& driver) {
  const auto grid = CompoundController::Instance();
  // Each shown slot must hold a weapon, as the comparison reads its level; Buy comes here only
  // when GetNoSpritObjGrild finds none. Of equal levels the first is taken.
  const auto weakest =
      std::min_element(grid->grids.begin(), grid->grids.begin() + grid->showGridsCount,
                       [](const auto& a, const auto& b) { return a->weapon->weaponLevel < b->weapon->weaponLevel; });
  Drag(driver, PointOf(**weakest), PointOf(*grid->trashCan->GetTransform().Find("Bin")));
}

bool Buy(Driver& driver) {
  const auto grid = CompoundController::Instance();
  const auto record = GameDataManager::Instance();
  const int level = grid->quickBytWeaponLevel;
  const bool forKeys = MergeEconomy::CostsKeys(level, record->GetWeaponBuyCount(level));
  const bool affordable = forKeys ? record->GetKeyCount() >= MergeEconomy::kKeyPrice
                                  : !Ostrel::Wallet::Instance()->Gold().LitterThan(grid->GetWeaponPrice(level));
  if (!affordable) return false;
  // A sale also returns true, so it counts towards the visit's purchases; the buying itself is
  // left to a later step.
  if (!grid->GetNoSpritObjGrild()) {
    SellWeakest(driver);
    return true;
  }
  return TapControl(driver, forKeys ? "Buy/ForKeys" : "Buy/ForGold");
}

void Act(Driver& driver) {
  if (SwipeBackpack(driver) || Dismiss(driver) || FollowMask(driver) || Merge(driver)) return;
  int& purchases = engine::Global<Visit>().purchases;
  const bool canStart = UIManager::Instance()->guidPanel->State() >= GUIDE_STATE::FIVE;
  // Before state FIVE the limit on purchases does not hold. From then on, eight purchases, or one
  // that fails, lead to the start button.
  if ((!canStart || purchases < kPurchasesPerVisit) && Buy(driver)) {
    ++purchases;
  } else if (TapControl(driver, "Home/Start")) {
    purchases = 0;
  }
}

}  // namespace

void PlayHome(Driver& driver) {
  Act(driver);
  driver.Wait(kPauseSeconds);
}

engine::Vec2 PointOf(const engine::Component& widget) {
  // Works only for a component that has a RectTransform.
  engine::RectTransform& rect = *widget.GetTransform().AsRect();
  return FlipY(rect.TransformPoint(engine::Vec3(rect.LocalRect().Center(), 0)));
}

}  // namespace drive
