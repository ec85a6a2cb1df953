#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Label;
class SceneObject;
class ScrollBar;
class Toggle;
}  // namespace engine

class UI_Control_ScrollFlow;
class UI_Control_ScrollFlow_Item;

/// The backpack: equips and unlocks skins, equips weapons, and offers a trial of the next weapon.
class SubPacksackPanel final : public engine::Behaviour {
 public:
  using Card = UI_Control_ScrollFlow_Item;

  static void Describe(engine::TypeBuilder<SubPacksackPanel>& type);

  /// Whether the next weapon can be tried: for an advert, or for nothing during the tutorial.
  static bool IsTrialOnOffer();

  /// Builds both carousels, which need not be shown yet.
  void Init();
  void onChangeSkin(bool on);
  void onChangeWeapon(bool on);
  /// The carousels switch the controls off while they move.
  void SetButtonState(bool active);
  /// Show the controls that fit the centred card.
  void ShowSkinButtonType(const Card& card);
  void ShowWeaponButtonType(const Card& card);

  void ChangeSkin();
  void RandomUnLockSkin();
  /// A locked skin's card; empty when all are unlocked.
  engine::Ref<Card> GetNextRandomSkin() const;

  void ChangeWeapon();
  void TryWeapon();
  void FreeTryWeapon();

  engine::Ref<UI_Control_ScrollFlow> skinEnhance;
  engine::Ref<UI_Control_ScrollFlow> weaponEnhance;
  engine::Ref<engine::Button> btnClose;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void StartTrial(const Card& card);

  engine::Ref<engine::Toggle> tglSkin;
  engine::Ref<engine::SceneObject> normalSkin;
  engine::Ref<engine::SceneObject> selectSkin;
  engine::Ref<engine::Toggle> tglWeapon;
  engine::Ref<engine::SceneObject> normalWeapon;
  engine::Ref<engine::SceneObject> selectWeapon;
  engine::Ref<engine::SceneObject> titleSkin;
  engine::Ref<engine::SceneObject> titleWeapon;
  engine::Ref<engine::SceneObject> useSkinFlag;
  engine::Ref<engine::Button> btnChangeSkin;
  engine::Ref<engine::Button> btnUnlockSkin;
  engine::Ref<engine::SceneObject> useWeaponFlag;
  engine::Ref<engine::SceneObject> lockWeaponGlag;
  engine::Ref<engine::Button> btnChangeWeapon;
  engine::Ref<engine::Button> btnTryWeapon;
  engine::Ref<engine::Button> btnFreeTryWeapon;
  engine::Ref<engine::Label> txtLevel;
  engine::Ref<engine::Label> txtName;
  engine::Ref<engine::ScrollBar> attakeBar;
  int _shownHighLevel = 0;  ///< The highest level reached that the weapon controls were chosen for.
};
