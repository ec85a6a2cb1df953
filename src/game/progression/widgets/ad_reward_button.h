#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/bound_event.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

/// A button that plays a rewarded advert. It shows only if the advert was ready when the component was enabled.
class AdRewardButton final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AdRewardButton>& type);

  void OnRewardedReady(bool ready);
  void ShowRewarded();

  engine::BoundEvent<> onSuccess;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string _rewardedLocation;              ///< The advert's placement.
  engine::Ref<engine::Button> _button;        ///< On an object below this one, since it is switched off.
  engine::Ref<engine::SceneObject> _loading;  ///< Despite its name, shown with the button.
};
