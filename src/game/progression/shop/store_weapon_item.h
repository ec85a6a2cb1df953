#pragma once

#include "engine/scene/behaviour.h"
#include "game/progression/wallet/large_num.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollBar;
}  // namespace engine

class WeaponData;

/// One row of the shop. It buys its weapon straight onto the merge grid, at the grid's own prices.
class StoreWeaponItem final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<StoreWeaponItem>& type);

  void Init(engine::Ref<WeaponData> data);
  /// Brings the price, the lock and the buttons up to date.
  void Show();
  void SetSelectColor(bool unlocked);
  void OnClickMoneyBuyWeapon();
  void OnClickKeyBuyWeapon();
  void MoneyBuyWeaponSuccessCallBack();

  engine::Ref<engine::Button> moneyBuy;
  engine::Ref<engine::Button> keyBuy;

 private:
  void OnWake() override;
  void ShowOffer();

  engine::Ref<engine::ScrollBar> attackBar;
  engine::Ref<engine::Label> levelLabel;
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<engine::Label> unlockLabel;
  engine::Ref<engine::Label> moneyBuyLabel;
  engine::Ref<engine::Label> keyBuyLabel;
  engine::Ref<engine::Image> weaponIcon;
  engine::Ref<engine::Button> lockType;  ///< Only a badge.
  engine::Ref<WeaponData> weaponData;
  LargeNum price;  ///< In gold, as shown.
};
