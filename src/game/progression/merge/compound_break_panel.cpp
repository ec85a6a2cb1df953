/*
 * Shows a merged tile beside its next level and offers that level for keys or for a rewarded
 * advert. OpenPanel chooses the button and fills both sides; the two paying handlers meet in
 * Succeed, which raises the tile through BreakLevel. The tile can go while the panel is open, so
 * HasTile is asked again before a payment and before the raise. When a handler finds the tile
 * gone, it ends in OnClickExit with the failure tip.
 */
#include "game/progression/merge/compound_break_panel.h"

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_bar.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/merge/merge_economy.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/rewarded_advert.h"
#include "game/progression/widgets/visibility.h"

namespace {

constexpr char kPlacement[] = "buff_mfzs";
constexpr float kDeclineDelay = 2;
/// A draw from 0 to 99 above this offers the advert.
constexpr int kAdvertThreshold = 60;
// With enough keys the draws 61 to 99 offer the advert, 39 of the 100 values; without them only 91
// to 99 do, 9 values.
constexpr int kAdvertThresholdWithoutKeys = 90;

}  // namespace

void CompoundBreakPanel::Describe(engine::TypeBuilder<CompoundBreakPanel>& type) {
  type.Field("levelLable", &CompoundBreakPanel::levelLable)
      .Field("nameLable", &CompoundBreakPanel::nameLable)
      .Field("levelBreakLable", &CompoundBreakPanel::levelBreakLable)
      .Field("nameBreakLable", &CompoundBreakPanel::nameBreakLable)
      .Field("icon", &CompoundBreakPanel::icon)
      .Field("iconBreak", &CompoundBreakPanel::iconBreak)
      .Field("btnNoThanks", &CompoundBreakPanel::btnNoThanks)
      .Field("btnLookAD", &CompoundBreakPanel::btnLookAD)
      .Field("btnUseKey", &CompoundBreakPanel::btnUseKey)
      .Field("attackBar", &CompoundBreakPanel::attackBar)
      .Field("breakAttackBar", &CompoundBreakPanel::breakAttackBar)
      .Operation("OnClickExit", &CompoundBreakPanel::OnClickExit)
      .Operation("OnClickUseKey", &CompoundBreakPanel::OnClickUseKey)
      .Operation("OnClickLookAd", &CompoundBreakPanel::OnClickLookAd);
}

void CompoundBreakPanel::OnStart() {
  btnLookAD->OnClick.Add(this, &CompoundBreakPanel::OnClickLookAd);
  btnUseKey->OnClick.Add(this, &CompoundBreakPanel::OnClickUseKey);
  btnNoThanks->OnClick.Add(this, &CompoundBreakPanel::OnClickExit);
}

// The slot must hold a tile whose level has a successor, because the data of both levels is
// dereferenced here.
void CompoundBreakPanel::OpenPanel(CompoundGrid& slot) {
  _tile = slot.weapon;
  const bool hasKeys = GameDataManager::Instance()->GetKeyCount() >= MergeEconomy::kKeyPrice;
  const int threshold = hasKeys ? kAdvertThreshold : kAdvertThresholdWithoutKeys;
  // A draw that wins while no advert is ready falls back to the key button, so one of the two ways
  // to pay is on show.
  const bool offerAdvert = engine::Random::Shared().Range(0, 100) > threshold && RewardedAdvert::IsReady(kPlacement);
  SetShown(btnLookAD, offerAdvert);
  SetShown(btnUseKey, !offerAdvert);
  RevealAfter(btnNoThanks, kDeclineDelay);

  const WeaponData& merged = *Armoury::WeaponOfLevel(_tile->weaponLevel);
  Armoury::Present(merged, *levelLable, *nameLable, *attackBar);
  icon->SetSprite(merged.Icon);
  const WeaponData& next = *Armoury::WeaponOfLevel(_tile->weaponLevel + 1);
  Armoury::Present(next, *levelBreakLable, *nameBreakLable, *breakAttackBar);
  iconBreak->SetSprite(next.Icon);
  Owner().SetActive(true);
}

bool CompoundBreakPanel::HasTile() const { return _tile && _tile->previousPar && !_tile->IsBusy(); }

void CompoundBreakPanel::OnClickExit() {
  UIManager::Instance()->PopTip("升阶失败！");
  Owner().SetActive(false);
}

void CompoundBreakPanel::OnClickUseKey() {
  // A missing tile skips the payment, and Succeed then closes the panel. A failed payment leaves
  // the panel open for another try.
  if (HasTile() && !Ostrel::Wallet::Instance()->PayKey(MergeEconomy::kKeyPrice))
    return UIManager::Instance()->PopTip("钥匙不足！");
  Succeed();
}

void CompoundBreakPanel::OnClickLookAd() {
  if (!HasTile()) return OnClickExit();
  // The callback goes through Succeed, which checks the tile again, since the boost may merge it
  // away while the advert plays.
  if (RewardedAdvert::IsReady(kPlacement))
    return RewardedAdvert::Play(kPlacement, "视频广告未播放完整！", [self = engine::Ref(this)] { self->Succeed(); });
  UIManager::Instance()->PopTip("广告未准备好！");
  Hide(btnLookAD);
  Show(btnUseKey);
}

void CompoundBreakPanel::Succeed() {
  if (!HasTile()) return OnClickExit();
  BreakLevel();
  UIManager::Instance()->PopGoodTip("升阶成功！");
}

void CompoundBreakPanel::BreakLevel() {
  if (HasTile()) {
    const GameDataManager::Transaction transaction;
    // The slot is taken from the tile before the tile is destroyed, and emptied before
    // UpWeaponLevel, which needs an empty one. A tile of level 7 comes back in the same slot at
    // level 8.
    CompoundGrid& grid = *_tile->previousPar;
    _tile->DerstorySpriteObj();
    CompoundController::Instance()->UpWeaponLevel(_tile->weaponLevel + 1, grid, false);
  }
  Owner().SetActive(false);
}
