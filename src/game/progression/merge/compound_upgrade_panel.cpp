/*
 * Shows a weapon, pays its key reward at once and offers an advert for more. OpenPanel writes the
 * keys straight to the record, so they do not depend on how the panel is closed; onClickNormal
 * closes it, refreshes the key counter and may start the next lesson. The advert's callback adds
 * its share first and then takes the same way out. rewardKeyCount links these steps and is 0 after
 * closing.
 */
#include "game/progression/merge/compound_upgrade_panel.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_bar.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/rewarded_advert.h"
#include "game/progression/widgets/visibility.h"

namespace {

constexpr char kPlacement[] = "double_speed_mfzs";
constexpr float kCloseDelay = 2;
constexpr int kExtraRewards = 2;

/// The key counter catches up when the panel closes.
void GrantKeys(int count) {
  const auto record = GameDataManager::Instance();
  record->SetKeyCount(record->GetKeyCount() + count);
}

}  // namespace

// OnStart and OpenPanel use these fields without a null check, so they must be filled in before
// either runs.
void CompoundUpgradePanel::Describe(engine::TypeBuilder<CompoundUpgradePanel>& type) {
  type.Field("levelLable", &CompoundUpgradePanel::levelLable)
      .Field("nameLable", &CompoundUpgradePanel::nameLable)
      .Field("rewardKeyLabel", &CompoundUpgradePanel::rewardKeyLabel)
      .Field("icon", &CompoundUpgradePanel::icon)
      .Field("btnNormal", &CompoundUpgradePanel::btnNormal)
      .Field("btnDoubule", &CompoundUpgradePanel::btnDoubule)
      .Field("rewardKeyObj", &CompoundUpgradePanel::rewardKeyObj)
      .Field("attackBar", &CompoundUpgradePanel::attackBar)
      .Operation("onClickNormal", &CompoundUpgradePanel::onClickNormal)
      .Operation("onClickDouble", &CompoundUpgradePanel::onClickDouble);
}

void CompoundUpgradePanel::OnStart() {
  btnDoubule->OnClick.Add(this, &CompoundUpgradePanel::onClickDouble);
  btnNormal->OnClick.Add(this, &CompoundUpgradePanel::onClickNormal);
}

void CompoundUpgradePanel::OpenPanel(const WeaponData& weapon) {
  rewardKeyCount = weapon.RewardKey;
  if (rewardKeyCount > 0) {
    SetShown(btnDoubule, RewardedAdvert::IsReady(kPlacement));
    Show(rewardKeyObj);
    Hide(btnNormal);
  }
  // With a reward on offer, the close button waits 2 seconds, which leaves the advert button, if
  // shown, alone for that time; without one it is due at once.
  RevealAfter(btnNormal, rewardKeyCount > 0 ? kCloseDelay : 0);
  Armoury::Present(weapon, *levelLable, *nameLable, *attackBar);
  icon->SetSprite(weapon.Icon);
  rewardKeyLabel->SetText(fmt::format("x{}", rewardKeyCount));
  GrantKeys(rewardKeyCount);
  Owner().SetActive(true);
}

void CompoundUpgradePanel::onClickNormal() {
  Owner().SetActive(false);
  rewardKeyCount = 0;
  // The keys are in the record already, so a real amount here would pay them twice.
  Ostrel::Wallet::Instance()->AddKey(0);
  const auto guide = UIManager::Instance()->guidPanel;
  if (guide->State() == GUIDE_STATE::FOUR && CompoundController::Instance()->IsReadyForBackpackLesson())
    guide->StartGuidPacksack();
}

void CompoundUpgradePanel::onClickDouble() {
  if (!RewardedAdvert::IsReady(kPlacement)) return UIManager::Instance()->PopTip("广告未准备好，请稍后再试！");
  RewardedAdvert::Play(kPlacement, "广告未观看完整！", [self = engine::Ref(this)] {
    // Must come before onClickNormal, which clears the count. A reward of 5 has paid 5 on opening
    // and gains 10 here, 15 in all.
    GrantKeys(kExtraRewards * self->rewardKeyCount);
    self->onClickNormal();
  });
}
