/*
 * Asks the advert manager whether a placement can play, or opens it and turns the completed flag
 * into a toast or the reward.
 */
#include "game/progression/widgets/rewarded_advert.h"

#include <utility>

#include "bridge/adverts/ad_manager.h"
#include "bridge/statistics/tj_manager.h"
#include "game/progression/screens/ui_manager.h"

namespace RewardedAdvert {

bool IsReady(const std::string& placement) { return Zeph::ADManager::Instance()->IsAdReady(placement); }

void Play(const std::string& placement, std::string failureToast, std::function<void()> reward) {
  // The callback owns its strings and the reward, so it does not depend on the caller's variables.
  Zeph::ADManager::Instance()->OpenAd(
      placement, [placement, toast = std::move(failureToast), reward = std::move(reward)](bool completed) {
        if (!completed) return UIManager::Instance()->PopTip(toast);
        reward();
        Zeph::TjManager::Instance()->TJCustomEvent("Video", placement);
      });
}

}  // namespace RewardedAdvert
