#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/bound_event.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

/// A button that plays a rewarded advert, and shows a loading indicator until one is ready.
class RewardedButton final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<RewardedButton>& type);

  void OnRewardedReady(bool ready);
  /// Runs `action` once an advert is ready and none is being watched.
  void WaitForRewarded(std::function<void()> action) { StartRoutine(WaitForRewardedRoutine(std::move(action))); }
  engine::Routine WaitForRewardedRoutine(std::function<void()> action);
  void ShowRewarded();

  engine::BoundEvent<> onSuccess;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AwaitAdvert();

  std::string _rewardedLocation;  ///< The advert's placement.
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _loading;
  bool _isWatchingRewarded = false;
};
