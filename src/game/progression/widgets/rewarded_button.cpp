/*
 * Takes a button through a cycle: it is disabled under a loading object, polls until an advert is
 * ready, becomes clickable, plays the advert and starts waiting again. Enabling the component
 * starts the cycle, and disabling it stops the routine and detaches the click handler. The
 * _isWatchingRewarded flag keeps the wait from ending while an advert is open.
 */
#include "game/progression/widgets/rewarded_button.h"

#include "bridge/adverts/ad_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/progression/widgets/rewarded_advert.h"
#include "game/progression/widgets/visibility.h"

void RewardedButton::Describe(engine::TypeBuilder<RewardedButton>& type) {
  type.Field("onSuccess", &RewardedButton::onSuccess)
      .Field("_rewardedLocation", &RewardedButton::_rewardedLocation)
      .Field("_button", &RewardedButton::_button)
      .Field("_loading", &RewardedButton::_loading)
      .Operation("OnRewardedReady", &RewardedButton::OnRewardedReady)
      .Operation("ShowRewarded", &RewardedButton::ShowRewarded);
}

void RewardedButton::OnEnable() {
  AwaitAdvert();
  if (_button) _button->OnClick.Add(this, &RewardedButton::ShowRewarded);
}

void RewardedButton::OnDisable() {
  StopAllRoutines();
  if (_button) _button->OnClick.RemoveAll(this);
}

void RewardedButton::AwaitAdvert() {
  OnRewardedReady(false);
  WaitForRewarded([self = engine::Ref(this)] { self->OnRewardedReady(true); });
}

void RewardedButton::OnRewardedReady(bool ready) {
  if (_loading) SetShown(_loading, !ready);
  if (_button) _button->SetInteractable(ready);
}

engine::Routine RewardedButton::WaitForRewardedRoutine(std::function<void()> action) {
  co_await engine::Until([this] { return !_isWatchingRewarded && RewardedAdvert::IsReady(_rewardedLocation); });
  action();
}

void RewardedButton::ShowRewarded() {
  if (RewardedAdvert::IsReady(_rewardedLocation)) {
    _isWatchingRewarded = true;
    // Clears the flag whether or not the advert was completed; while it stays set, the wait cannot
    // end.
    Zeph::ADManager::Instance()->AddCallBackFun(
        _rewardedLocation, [self = engine::Ref(this)](bool /*completed*/) { self->_isWatchingRewarded = false; });
    RewardedAdvert::Play(_rewardedLocation, "广告未加载，请稍后在试！",
                         [self = engine::Ref(this)] { self->onSuccess.Invoke(); });
  }
  // A disabled button starts no routine here, since OnEnable begins the wait when it returns.
  if (IsActiveAndEnabled()) AwaitAdvert();
}
