/*
 * Switches a rewarded button between claimable and claimed. A click makes it unclaimable at once
 * and shows the claimed objects after a short delay; Reset undoes both, at the start and whenever
 * the page controller raises its elevator or win event. Playing the advert is not done here.
 */
#include "game/level/utilities/rewarded_button_container.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/runtime/sequence.h"
#include "game/level/pages/page_flow_controller.h"

namespace Glisk {
namespace {
constexpr float kClaimedDelay = 0.3f;
}

void RewardedButtonContainer::Describe(engine::TypeBuilder<RewardedButtonContainer>& type) {
  using Self = RewardedButtonContainer;
  type.Field("_rewardedButton", &Self::_rewardedButton)
      .Field("_waitingRewardedObject", &Self::_waitingRewardedObject)
      .Field("_rewardedAuthorizedObjects", &Self::_rewardedAuthorizedObjects)
      .Field("_rewardedUnauthorizedObjects", &Self::_rewardedUnauthorizedObjects)
      .Operation("Reset", &Self::Reset)
      .Operation("RewardedClicked", &Self::RewardedClicked);
}

void RewardedButtonContainer::OnStart() {
  Reset();
  const auto pages = Ostrel::UI::PageFlowController::Instance();
  pages->OnDispElevator.Add(this, &RewardedButtonContainer::Reset);
  pages->OnDispWin.Add(this, &RewardedButtonContainer::Reset);
}

void RewardedButtonContainer::Reset() {
  SetClaimable(true);
  ShowClaimed(false);
}

void RewardedButtonContainer::RewardedClicked() {
  SetClaimable(false);
  // For these 0.3 seconds neither group of objects is shown. The container may be destroyed
  // meanwhile, so the callback tests its reference before using it.
  Corvana::Services::DevTools::Sequence::Run(
      [self = engine::Ref(this)] {
        if (self) self->ShowClaimed(true);
      },
      kClaimedDelay);
}

void RewardedButtonContainer::SetClaimable(bool claimable) {
  // Only the hit targets of the images on the button's own object change, so the button stays
  // visible but lets presses through.
  for (const auto& image : _rewardedButton->GetComponents<engine::Image>()) image->SetHitTarget(claimable);
  for (const auto& object : _rewardedAuthorizedObjects) object->SetActive(claimable);
}

void RewardedButtonContainer::ShowClaimed(bool shown) {
  for (const auto& object : _rewardedUnauthorizedObjects) object->SetActive(shown);
}

}  // namespace Glisk
