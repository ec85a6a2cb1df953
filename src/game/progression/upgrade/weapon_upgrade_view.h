#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Ostrel {

/// The level-up page: a picture of the next weapon that fills percent by percent, and the choices under it.
class WeaponUpgradeView final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<WeaponUpgradeView>& type);

  void Init();

  /// Both are mirrored into the page's animator.
  bool CompletionUpdated() const { return _completionUpdated; }
  void SetCompletionUpdated(bool updated);
  bool NextWeaponExist() const { return _nextWeaponExist; }
  void SetNextWeaponExist(bool exists);

  void SetPercent(int percent);
  void UpdateCompletion(int target);
  /// Counts up to `target`. A full picture offers the level-up and then empties.
  engine::Routine ProgressTo(int target);

  void DispGetUpgradeButton();
  void DispBoostPercentButton();
  void RestWeaponRewardBoostPercent();
  void HideWeaponRewardBoostPercent();
  void RestRewardWeaponUpgrade();
  void HideRewardWeaponReward();

  void SetWeaponIcon(engine::Ref<engine::Sprite> icon);
  void SetWeaponData(int currentDamage, int nextLevel, int nextDamage);

 private:
  engine::Ref<engine::Image> _shadowImage;
  engine::Ref<engine::Image> _filledImage;
  engine::Ref<engine::Label> _filledPercentage;
  engine::Ref<engine::Animator> _3DWeaponAnimator;
  engine::Ref<engine::Label> _nextWeaponLevel;
  engine::Ref<engine::Label> _currentWeaponDamage;
  engine::Ref<engine::Label> _nextWeaponDamage;
  engine::Ref<engine::SceneObject> _upWithRewardedObject;
  engine::Ref<engine::SceneObject> _upWithoutRewardedObject;
  engine::Ref<engine::Animator> _animator;
  /// The choice below 100%.
  engine::Ref<engine::SceneObject> _percentRewardedButton;
  engine::Ref<engine::SceneObject> _percentNoThanksButton;
  engine::Ref<engine::SceneObject> _percentContinue;
  /// The choice at 100%.
  engine::Ref<engine::SceneObject> _upRewardedButton;
  engine::Ref<engine::SceneObject> _upNoThanksButton;
  engine::Ref<engine::SceneObject> _upContinue;
  bool _completionUpdated = false;
  bool _nextWeaponExist = false;
  int _currentPercent = 0;
};

}  // namespace Ostrel
