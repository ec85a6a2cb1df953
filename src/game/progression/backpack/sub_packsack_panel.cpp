/*
 * Runs a panel with two tabs, a carousel of skins and one of weapons, and decides which buttons
 * and flags go with a card. The button handlers act on the carousel's Current card; those that
 * change what is worn or carried then call ShowSkinButtonType or ShowWeaponButtonType, which read
 * the record afresh. Card indexes count from 0 and weapon levels from 1, so card 4 stands for
 * weapon level 5. The shared tryWeapon flag marks a running trial and keeps a second one from
 * being offered.
 */
#include "game/progression/backpack/sub_packsack_panel.h"

#include <utility>
#include <vector>

#include "bridge/adverts/ad_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/toggle.h"
#include "framework/core/extensions/list_extension.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/backpack/ui_control_scroll_flow.h"
#include "game/progression/backpack/ui_control_scroll_flow_item.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/rewarded_advert.h"
#include "game/progression/widgets/visibility.h"

namespace ListExtension = Corvana::Tools::Extensions::ListExtension;

namespace {

constexpr char kTrialPlacement[] = "box_mfzs";
constexpr int kSkinPrice = 30;

// Trials cost no advert until the guide is finished.
bool IsTrialFree() { return !UIManager::Instance()->guidPanel->IsFinished(); }

}  // namespace

void SubPacksackPanel::Describe(engine::TypeBuilder<SubPacksackPanel>& type) {
  type.Field("skinEnhance", &SubPacksackPanel::skinEnhance)
      .Field("weaponEnhance", &SubPacksackPanel::weaponEnhance)
      .Field("tglSkin", &SubPacksackPanel::tglSkin)
      .Field("normalSkin", &SubPacksackPanel::normalSkin)
      .Field("selectSkin", &SubPacksackPanel::selectSkin)
      .Field("tglWeapon", &SubPacksackPanel::tglWeapon)
      .Field("normalWeapon", &SubPacksackPanel::normalWeapon)
      .Field("selectWeapon", &SubPacksackPanel::selectWeapon)
      .Field("titleSkin", &SubPacksackPanel::titleSkin)
      .Field("titleWeapon", &SubPacksackPanel::titleWeapon)
      .Field("useSkinFlag", &SubPacksackPanel::useSkinFlag)
      .Field("btnChangeSkin", &SubPacksackPanel::btnChangeSkin)
      .Field("btnUnlockSkin", &SubPacksackPanel::btnUnlockSkin)
      .Field("useWeaponFlag", &SubPacksackPanel::useWeaponFlag)
      .Field("lockWeaponGlag", &SubPacksackPanel::lockWeaponGlag)
      .Field("btnChangeWeapon", &SubPacksackPanel::btnChangeWeapon)
      .Field("btnTryWeapon", &SubPacksackPanel::btnTryWeapon)
      .Field("btnFreeTryWeapon", &SubPacksackPanel::btnFreeTryWeapon)
      .Field("btnClose", &SubPacksackPanel::btnClose)
      .Field("txtLevel", &SubPacksackPanel::txtLevel)
      .Field("txtName", &SubPacksackPanel::txtName)
      .Field("attakeBar", &SubPacksackPanel::attakeBar)
      .Operation("ChangeSkin", &SubPacksackPanel::ChangeSkin)
      .Operation("RandomUnLockSkin", &SubPacksackPanel::RandomUnLockSkin)
      .Operation("ChangeWeapon", &SubPacksackPanel::ChangeWeapon)
      .Operation("TryWeapon", &SubPacksackPanel::TryWeapon)
      .Operation("FreeTryWeapon", &SubPacksackPanel::FreeTryWeapon);
}

bool SubPacksackPanel::IsTrialOnOffer() { return IsTrialFree() || RewardedAdvert::IsReady(kTrialPlacement); }

void SubPacksackPanel::OnWake() {
  tglSkin->OnValueChanged.Add(this, &SubPacksackPanel::onChangeSkin);
  tglWeapon->OnValueChanged.Add(this, &SubPacksackPanel::onChangeWeapon);
  btnUnlockSkin->OnClick.Add(this, &SubPacksackPanel::RandomUnLockSkin);
  btnChangeSkin->OnClick.Add(this, &SubPacksackPanel::ChangeSkin);
  btnChangeWeapon->OnClick.Add(this, &SubPacksackPanel::ChangeWeapon);
  btnTryWeapon->OnClick.Add(this, &SubPacksackPanel::TryWeapon);
  btnFreeTryWeapon->OnClick.Add(this, &SubPacksackPanel::FreeTryWeapon);
}

// ShowWeaponButtonType stores the level it drew with, so the buttons are redrawn once per change
// and not every frame.
void SubPacksackPanel::OnUpdate() {
  // A merge that finishes while the panel is open can reach the centred weapon, or make it the next one.
  if (GameDataManager::Instance()->GetHightLevel() != _shownHighLevel && weaponEnhance->Current)
    ShowWeaponButtonType(*weaponEnhance->Current);
}

void SubPacksackPanel::Init() {
  skinEnhance->Refresh();
  weaponEnhance->Refresh();
}

// Each tab switches only its own objects and relies on the other toggle's event for the rest.
void SubPacksackPanel::onChangeSkin(bool on) {
  for (const auto& object : {titleSkin, selectSkin}) SetShown(object, on);
  SetShown(normalSkin, !on);
  SetShown(skinEnhance, on);
}

void SubPacksackPanel::onChangeWeapon(bool on) {
  for (const auto& object : {titleWeapon, selectWeapon}) SetShown(object, on);
  SetShown(normalWeapon, !on);
  SetShown(weaponEnhance, on);
}

// Blocks or frees the buttons and both tabs together; what is shown does not change.
void SubPacksackPanel::SetButtonState(bool active) {
  for (const auto& button : {btnUnlockSkin, btnTryWeapon, btnFreeTryWeapon, btnChangeSkin, btnChangeWeapon, btnClose})
    button->SetInteractable(active);
  for (const auto& tab : {tglSkin, tglWeapon}) tab->SetInteractable(active);
}

// An unlocked card shows either the worn flag or the change button, and a locked one shows the
// unlock button.
void SubPacksackPanel::ShowSkinButtonType(const Card& card) {
  const bool worn = card.index == GameDataManager::Instance()->GetUseSkin();
  SetShown(useSkinFlag, worn);
  SetShown(btnChangeSkin, card.isUnlock && !worn);
  SetShown(btnUnlockSkin, !card.isUnlock);
}

void SubPacksackPanel::ShowWeaponButtonType(const Card& card) {
  const auto record = GameDataManager::Instance();
  const bool carried = record->GetUseWeapon() == card.index + 1;
  _shownHighLevel = record->GetHightLevel();
  // The high level counts from 1 and the index from 0, so equality means one past the highest: at
  // level 5, card 5 stands for weapon level 6.
  const bool isNext = card.index == _shownHighLevel;
  // The weapon in hand is never offered for a trial, whatever brought it there.
  const bool canTry = isNext && !carried && !GlobalDate::Instance().tryWeapon;
  SetShown(useWeaponFlag, carried);
  SetShown(btnChangeWeapon, card.isUnlock && !carried);
  SetShown(btnTryWeapon, canTry && RewardedAdvert::IsReady(kTrialPlacement));
  SetShown(btnFreeTryWeapon, canTry && IsTrialFree());
  // Tests the offer itself and not canTry, so the next weapon does not gain a lock merely because
  // its trial has begun.
  SetShown(lockWeaponGlag, !card.isUnlock && !(isNext && IsTrialOnOffer()));
  Armoury::Present(*Armoury::WeaponOfLevel(card.index + 1), *txtLevel, *txtName, *attakeBar);
}

void SubPacksackPanel::ChangeSkin() {
  const Card& card = *skinEnhance->Current;
  // A drag that cuts a snap short leaves the last card's buttons on, for a second finger to press.
  if (!card.isUnlock) return;
  // The record is written first, because ShowSkinButtonType reads the worn skin back from it.
  GameDataManager::Instance()->SetUseSkin(card.index);
  Ostrel::PlayerSkinner::Instance()->OnItemSelected(card.index);
  ShowSkinButtonType(card);
}

void SubPacksackPanel::RandomUnLockSkin() {
  // The card is chosen before paying, so no keys are spent when every skin is unlocked. If the
  // payment fails, the card stays locked.
  const engine::Ref<Card> card = GetNextRandomSkin();
  if (!card) return;
  if (!Ostrel::Wallet::Instance()->PayKey(kSkinPrice)) return UIManager::Instance()->PopTip("钥匙不足！");
  card->UnlockSkin();
}

engine::Ref<SubPacksackPanel::Card> SubPacksackPanel::GetNextRandomSkin() const {
  // Works on a copy of the list, so erasing and shuffling leave the carousel's own order alone.
  // The references still point to the real cards.
  std::vector<engine::Ref<Card>> locked = skinEnhance->Items;
  std::erase_if(locked, [](const auto& card) { return card->isUnlock; });
  ListExtension::Shuffle(locked);
  return locked.empty() ? nullptr : locked.front();
}

void SubPacksackPanel::ChangeWeapon() {
  const Card& card = *weaponEnhance->Current;
  // Stops a locked weapon from being carried, for the same reason as in ChangeSkin.
  if (!card.isUnlock) return;
  // Reads and clears the trial in one step. This has to come before Carry, while GetUseWeapon
  // still names the trial weapon: level 6 refreshes card 5.
  if (std::exchange(GlobalDate::Instance().tryWeapon, false)) {
    UIManager::Instance()->RefreshPacksackWeaponInfo(GameDataManager::Instance()->GetUseWeapon() - 1);
  }
  Armoury::Carry(card.index + 1);
  ShowWeaponButtonType(card);
}

void SubPacksackPanel::FreeTryWeapon() { StartTrial(*weaponEnhance->Current); }

void SubPacksackPanel::TryWeapon() {
  // Asks again at the press, as the advert's state may have changed since the button was drawn.
  if (!RewardedAdvert::IsReady(kTrialPlacement)) return UIManager::Instance()->PopTip("视频广告未准备好，请稍后再试！");
  // The card is captured when the advert opens, so the trial goes to the weapon chosen then, even
  // if the carousel has moved on. An advert that was cut short starts nothing.
  Zeph::ADManager::Instance()->OpenAd(kTrialPlacement,
                                      [self = engine::Ref(this), card = weaponEnhance->Current](bool completed) {
                                        if (!completed) return UIManager::Instance()->PopTip("视频广告未播放完整！");
                                        self->StartTrial(*card);
                                      });
}

void SubPacksackPanel::StartTrial(const Card& card) {
  // The high level can rise while the advert plays. If card 5 was chosen at level 5 and the level
  // is now 6, it is no longer the next weapon and no trial starts.
  if (card.index != GameDataManager::Instance()->GetHightLevel()) return;
  // The flag is set before the redraw, which reads it and takes the trial buttons away.
  GlobalDate::Instance().tryWeapon = true;
  Armoury::Carry(card.index + 1);
  ShowWeaponButtonType(card);
  UIManager::Instance()->PopGoodTip("装备试用成功");
}
