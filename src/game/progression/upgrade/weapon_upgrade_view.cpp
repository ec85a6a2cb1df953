/*
 * Shows the progress towards the next weapon and the buttons that go with it. `UpdateCompletion`
 * starts a routine that counts the bar up, then switches the animators to the unlocked or the
 * unfinished state. `Init` must run before the setters and the routine, as it fetches the animator
 * they use. The `Rest...` methods bring back a pair of accept and decline buttons, and the
 * `Hide...` methods replace the pair with a continue button.
 */
#include "game/progression/upgrade/weapon_upgrade_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/widgets/visibility.h"

namespace Ostrel {
namespace {

// These names must match the parameters in the animator's own setup.
constexpr engine::AnimatorId kWeaponUnlocked{"WeaponUnlocked"};
constexpr engine::AnimatorId kCompletionUpdated{"CompletionUpdated"};
constexpr engine::AnimatorId kNextWeaponExist{"NextWeaponExist"};

constexpr int kFull = 100;
constexpr float kStepSeconds = 0.02f;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

void WeaponUpgradeView::Describe(engine::TypeBuilder<WeaponUpgradeView>& type) {
  type.Field("_shadowImage", &WeaponUpgradeView::_shadowImage)
      .Field("_filledImage", &WeaponUpgradeView::_filledImage)
      .Field("_filledPercentage", &WeaponUpgradeView::_filledPercentage)
      .Field("_3DWeaponAnimator", &WeaponUpgradeView::_3DWeaponAnimator)
      .Field("_nextWeaponLevel", &WeaponUpgradeView::_nextWeaponLevel)
      .Field("_currentWeaponDamage", &WeaponUpgradeView::_currentWeaponDamage)
      .Field("_nextWeaponDamage", &WeaponUpgradeView::_nextWeaponDamage)
      .Field("_upWithRewardedObject", &WeaponUpgradeView::_upWithRewardedObject)
      .Field("_upWithoutRewardedObject", &WeaponUpgradeView::_upWithoutRewardedObject)
      .Field("_percentRewardedButton", &WeaponUpgradeView::_percentRewardedButton)
      .Field("_percentNoThanksButton", &WeaponUpgradeView::_percentNoThanksButton)
      .Field("_percentContinue", &WeaponUpgradeView::_percentContinue)
      .Field("_upRewardedButton", &WeaponUpgradeView::_upRewardedButton)
      .Field("_upNoThanksButton", &WeaponUpgradeView::_upNoThanksButton)
      .Field("_upContinue", &WeaponUpgradeView::_upContinue)
      .Field("_currentPercent", &WeaponUpgradeView::_currentPercent)
      .Property("CompletionUpdated", &WeaponUpgradeView::CompletionUpdated, &WeaponUpgradeView::SetCompletionUpdated)
      .Property("NextWeaponExist", &WeaponUpgradeView::NextWeaponExist, &WeaponUpgradeView::SetNextWeaponExist)
      .Operation("SetPercent", &WeaponUpgradeView::SetPercent)
      .Operation("UpdateCompletion", &WeaponUpgradeView::UpdateCompletion)
      .Operation("DispGetUpgradeButton", &WeaponUpgradeView::DispGetUpgradeButton)
      .Operation("DispBoostPercentButton", &WeaponUpgradeView::DispBoostPercentButton)
      .Operation("RestWeaponRewardBoostPercent", &WeaponUpgradeView::RestWeaponRewardBoostPercent)
      .Operation("HideWeaponRewardBoostPercent", &WeaponUpgradeView::HideWeaponRewardBoostPercent)
      .Operation("RestRewardWeaponUpgrade", &WeaponUpgradeView::RestRewardWeaponUpgrade)
      .Operation("HideRewardWeaponReward", &WeaponUpgradeView::HideRewardWeaponReward)
      .Operation("SetWeaponIcon", &WeaponUpgradeView::SetWeaponIcon)
      .Operation("SetWeaponData", &WeaponUpgradeView::SetWeaponData);
}

void WeaponUpgradeView::Init() {
  _animator = GetComponent<engine::Animator>();
  // The page starts in its advert form; the other form stays hidden.
  Show(_upWithRewardedObject);
  Hide(_upWithoutRewardedObject);
}

// Go through this setter rather than the field, or the animator keeps the old value. The same
// holds for `SetNextWeaponExist`.
void WeaponUpgradeView::SetCompletionUpdated(bool updated) {
  _completionUpdated = updated;
  _animator->SetBool(kCompletionUpdated, updated);
}

void WeaponUpgradeView::SetNextWeaponExist(bool exists) {
  _nextWeaponExist = exists;
  _animator->SetBool(kNextWeaponExist, exists);
}

void WeaponUpgradeView::SetPercent(int percent) {
  _currentPercent = percent;
  // The cast keeps the fraction: 45 gives 0.45, where whole-number division would give 0. The
  // value isn't clamped here.
  _filledImage->SetFillAmount(static_cast<float>(percent) / kFull);
  _filledPercentage->SetText(fmt::format("{}%", percent));
}

// With no next weapon there is nothing to fill towards, so the bar and the buttons stay as they
// are.
void WeaponUpgradeView::UpdateCompletion(int target) {
  if (_nextWeaponExist) StartRoutine(ProgressTo(target));
}

// Counts up one percent at a time. From 40 to a target of 60 it takes 20 steps of 0.02 seconds,
// about 0.4 seconds in all.
engine::Routine WeaponUpgradeView::ProgressTo(int target) {
  // Lowered first, so that the animator sees a change when the count is done.
  SetCompletionUpdated(false);
  // A target above 100 stops at 100. One at or below the current percent skips the loop, so the
  // bar never runs backwards here.
  for (int percent = _currentPercent + 1; percent <= std::min(target, kFull); ++percent) {
    co_await engine::Seconds{kStepSeconds};
    SetPercent(percent);
  }
  SetCompletionUpdated(true);
  // Judged by the percent reached, which the loop has already capped.
  if (_currentPercent >= kFull) {
    DispGetUpgradeButton();
  } else {
    DispBoostPercentButton();
  }
  // The pause lets the full bar be seen before it is emptied.
  co_await engine::Seconds{kStepSeconds};
  // The next count then starts from 1. Any surplus is dropped: a target of 130 leaves 0, not 30.
  if (target >= kFull) SetPercent(0);
}

void WeaponUpgradeView::DispGetUpgradeButton() {
  // Runs before the check, so the buttons come back even when there is no next weapon.
  RestWeaponRewardBoostPercent();
  if (!_nextWeaponExist) return;
  // The page and the 3D model have separate animators, and both must be told.
  _animator->SetBool(kWeaponUnlocked, true);
  _3DWeaponAnimator->SetBool("Unlocked", true);
}

void WeaponUpgradeView::DispBoostPercentButton() {
  if (_nextWeaponExist) _animator->SetBool(kWeaponUnlocked, false);
}

void WeaponUpgradeView::RestWeaponRewardBoostPercent() {
  Show(_percentRewardedButton, _percentNoThanksButton);
  Hide(_percentContinue);
}

void WeaponUpgradeView::HideWeaponRewardBoostPercent() {
  Hide(_percentRewardedButton, _percentNoThanksButton);
  // The continue button is shown only when the half-second tween ends. Real time keeps the tween
  // going while game time is stopped. The callback holds its own reference to the button, not to
  // this view.
  engine::Tweens::ScaleY(_percentContinue->GetTransform(), 1, kRevealSeconds)
      .SetRealTime()
      .OnComplete([button = _percentContinue] { Show(button); });
}

// The tween runs on the accept button alone, but both buttons appear together when it ends.
void WeaponUpgradeView::RestRewardWeaponUpgrade() {
  Hide(_upContinue);
  engine::Tweens::ScaleY(_upRewardedButton->GetTransform(), 1, kRevealSeconds)
      .SetRealTime()
      .OnComplete([accept = _upRewardedButton, decline = _upNoThanksButton] { Show(accept, decline); });
}

// Here the continue button appears at once, with no tween.
void WeaponUpgradeView::HideRewardWeaponReward() {
  Hide(_upRewardedButton, _upNoThanksButton);
  Show(_upContinue);
}

// Both images need the same sprite, or the fill would not match the shadow behind it.
void WeaponUpgradeView::SetWeaponIcon(engine::Ref<engine::Sprite> icon) {
  _shadowImage->SetSprite(icon);
  _filledImage->SetSprite(icon);
}

// Only writes the labels; the numbers aren't kept, so call it again when they change.
void WeaponUpgradeView::SetWeaponData(int currentDamage, int nextLevel, int nextDamage) {
  _currentWeaponDamage->SetText(std::to_string(currentDamage));
  _nextWeaponLevel->SetText(std::to_string(nextLevel));
  _nextWeaponDamage->SetText(std::to_string(nextDamage));
}

}  // namespace Ostrel
