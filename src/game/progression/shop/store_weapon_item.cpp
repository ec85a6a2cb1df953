/*
 * Presents one weapon as a shop row and sells it for gold or keys. Init binds the weapon and must
 * come before Show or a click, since both read weaponData. A purchase runs in a fixed order: check
 * the funds, place the weapon on the merge grid, pay, record the purchase and redraw the offer.
 */
#include "game/progression/shop/store_weapon_item.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_bar.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/merge_economy.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/visibility.h"

void StoreWeaponItem::Describe(engine::TypeBuilder<StoreWeaponItem>& type) {
  type.Field("attackBar", &StoreWeaponItem::attackBar)
      .Field("levelLabel", &StoreWeaponItem::levelLabel)
      .Field("nameLabel", &StoreWeaponItem::nameLabel)
      .Field("unlockLabel", &StoreWeaponItem::unlockLabel)
      .Field("moneyBuyLabel", &StoreWeaponItem::moneyBuyLabel)
      .Field("keyBuyLabel", &StoreWeaponItem::keyBuyLabel)
      .Field("weaponIcon", &StoreWeaponItem::weaponIcon)
      .Field("moneyBuy", &StoreWeaponItem::moneyBuy)
      .Field("keyBuy", &StoreWeaponItem::keyBuy)
      .Field("lockType", &StoreWeaponItem::lockType);
}

void StoreWeaponItem::OnWake() {
  moneyBuy->OnClick.Add(this, &StoreWeaponItem::OnClickMoneyBuyWeapon);
  keyBuy->OnClick.Add(this, &StoreWeaponItem::OnClickKeyBuyWeapon);
}

void StoreWeaponItem::Init(engine::Ref<WeaponData> data) {
  weaponData = data;
  Owner().SetName(fmt::format("WeaponLvl{}", data->Level));
  weaponIcon->SetSprite(data->Icon);
  Armoury::Present(*data, *levelLabel, *nameLabel, *attackBar);
  unlockLabel->SetText(fmt::format("{}级", MergeEconomy::UnlockingLevel(data->Level)));
  Show();
}

void StoreWeaponItem::Show() {
  ShowOffer();
  engine::Log::Info(fmt::format("Lv_{}的购买价格为：{}", weaponData->Level, price.ToString()));
}

// Exactly one of the badge and the two buy buttons is visible: the badge while the level is
// locked, otherwise the key button or the gold button. The choice depends on the purchase count,
// so it can change after a purchase.
void StoreWeaponItem::ShowOffer() {
  const auto record = GameDataManager::Instance();
  const int level = weaponData->Level;
  const bool unlocked = record->GetHightLevel() >= MergeEconomy::UnlockingLevel(level);
  const bool costsKeys = MergeEconomy::CostsKeys(level, record->GetWeaponBuyCount(level));
  SetSelectColor(unlocked);
  // Kept in the row because the gold button checks and charges this stored value, so the player
  // pays the amount last drawn.
  price = CompoundController::GetWeaponPrice(level);
  moneyBuyLabel->SetText(price.ToShortString());
  SetShown(lockType, !unlocked);
  SetShown(moneyBuy, unlocked && !costsKeys);
  SetShown(keyBuy, unlocked && costsKeys);
}

void StoreWeaponItem::SetSelectColor(bool unlocked) {
  weaponIcon->SetColor(unlocked ? engine::kWhite : engine::kBlack);
}

void StoreWeaponItem::OnClickMoneyBuyWeapon() {
  if (Ostrel::Wallet::Instance()->Gold().LitterThan(price)) return UIManager::Instance()->PopTip("金钱不足！");
  // Placing comes before paying: when the grid does not take the weapon, the method returns and no
  // gold is spent.
  if (!CompoundController::Instance()->AddShowGrid(weaponData->Level)) return;
  Ostrel::Wallet::Instance()->Pay(price);
  MoneyBuyWeaponSuccessCallBack();
}

void StoreWeaponItem::OnClickKeyBuyWeapon() {
  if (GameDataManager::Instance()->GetKeyCount() < MergeEconomy::kKeyPrice)
    return UIManager::Instance()->PopTip("钥匙不足！");
  // The same order as for gold, so a refused placement costs no keys.
  if (!CompoundController::Instance()->AddShowGrid(weaponData->Level)) return;
  Ostrel::Wallet::Instance()->PayKey(MergeEconomy::kKeyPrice);
  MoneyBuyWeaponSuccessCallBack();
}

// Shared by both ways of paying. The count is updated first because ShowOffer reads it to choose
// between gold and keys; calling ShowOffer rather than Show skips the price log.
void StoreWeaponItem::MoneyBuyWeaponSuccessCallBack() {
  GameDataManager::Instance()->SetWeaponBuyCount(weaponData->Level);
  ShowOffer();
  const auto grid = CompoundController::Instance();
  // The grid's quick-buy display is redrawn only when it offers this same level.
  if (weaponData->Level == grid->quickBytWeaponLevel) grid->ShowQuickInfo();
}
