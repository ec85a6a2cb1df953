#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}

namespace Glisk {

/// A rewarded-advert button that can be claimed once each time the elevator page or the win page shows.
class RewardedButtonContainer final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<RewardedButtonContainer>& type);

  void Reset();
  void RewardedClicked();

 private:
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  void OnStart() override;
  void SetClaimable(bool claimable);
  void ShowClaimed(bool shown);

  engine::Ref<engine::Button> _rewardedButton;
  engine::Ref<engine::SceneObject> _waitingRewardedObject;
  Objects _rewardedAuthorizedObjects;    ///< Shown while the advert can be claimed.
  Objects _rewardedUnauthorizedObjects;  ///< Shown once it has been.
};

}  // namespace Glisk
