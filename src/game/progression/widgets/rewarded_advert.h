#pragma once

#include <functional>
#include <string>

/// What the home screen's rewarded adverts have in common.
namespace RewardedAdvert {

bool IsReady(const std::string& placement);

/// Shows the advert. Watching it to the end runs `reward` and is reported to the statistics; anything less shows a
/// toast.
void Play(const std::string& placement, std::string failureToast, std::function<void()> reward);

}  // namespace RewardedAdvert
