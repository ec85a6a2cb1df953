/*
 * Ties a button to a rewarded advert and raises `onSuccess` from the advert's callback. Enabling
 * the component hooks the click and asks once whether the advert is ready; later changes must come
 * in through `OnRewardedReady`. Disabling unhooks the click, so that enabling again does not leave
 * two handlers.
 */
#include "game/progression/widgets/ad_reward_button.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/progression/widgets/rewarded_advert.h"
#include "game/progression/widgets/visibility.h"

namespace {

constexpr float kLockSeconds = 0.3f;

}  // namespace

void AdRewardButton::Describe(engine::TypeBuilder<AdRewardButton>& type) {
  type.Field("onSuccess", &AdRewardButton::onSuccess)
      .Field("_rewardedLocation", &AdRewardButton::_rewardedLocation)
      .Field("_button", &AdRewardButton::_button)
      .Field("_loading", &AdRewardButton::_loading)
      .Operation("OnRewardedReady", &AdRewardButton::OnRewardedReady)
      .Operation("ShowRewarded", &AdRewardButton::ShowRewarded);
}

void AdRewardButton::OnEnable() {
  if (_button) _button->OnClick.Add(this, &AdRewardButton::ShowRewarded);
  OnRewardedReady(RewardedAdvert::IsReady(_rewardedLocation));
}

void AdRewardButton::OnDisable() {
  StopAllRoutines();
  if (_button) _button->OnClick.RemoveAll(this);
}

void AdRewardButton::OnRewardedReady(bool ready) {
  if (_loading) SetShown(_loading, ready);
  if (!_button) return;
  SetShown(_button, ready);
  _button->SetInteractable(ready);
}

// Needs `_button` to be set, unlike the methods above, which allow for its absence.
void AdRewardButton::ShowRewarded() {
  _button->SetInteractable(false);
  // The tween's end unlocks the button, so a second press within 0.3 seconds starts no second
  // advert. The callback holds its own reference to the button and does not use this component.
  engine::Tweens::ScaleY(_button->GetTransform(), 1, kLockSeconds).OnComplete([button = _button] {
    button->SetInteractable(true);
  });
  RewardedAdvert::Play(_rewardedLocation, "广告未加载，请稍后在试！",
                       [self = engine::Ref(this)] { self->onSuccess.Invoke(); });
}
