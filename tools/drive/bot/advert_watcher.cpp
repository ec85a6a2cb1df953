#include "drive/bot/advert_watcher.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "drive/driver.h"
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/base/errors.h"
#include "engine/scene/scene_object.h"
#include "game/progression/tutorial/guide_manager.h"

namespace drive {
namespace {

/// The buttons that play an advert for a reward. The skip after two losses is not among them.
constexpr std::array<std::string_view, 6> kOffers = {
    "Win/Panel/Advert", "Elevator/Panel/Advert", "Upgrade/Panel/Advert", "Break/Panel/Advert", "UpOffer", "BoostOffer"};
/// The board's boost is an offer only while it shows the advert's sign instead of a price in keys.
constexpr std::string_view kBoost = "Board/Boost";

constexpr double kArrival = 1;
constexpr double kLongestAdvert = 60;

bool IsAdvertShowing() {
  const std::vector<ControlReport> controls = ListControls();
  return std::ranges::any_of(
      controls, [](const ControlReport& control) { return control.path.find("HostAdvert/") != std::string::npos; });
}

bool IsOffer(const ControlReport& control) {
  if (control.path.ends_with(kBoost)) {
    const auto sign = control.object->GetTransform().Find("Advert");
    return sign && sign->Owner().ActiveInHierarchy();
  }
  return std::ranges::any_of(kOffers, [&](std::string_view offer) { return control.path.ends_with(offer); });
}

bool IsGuideShowing() {
  // Asking for the shared mask would make one.
  const auto mask = engine::FindObjectOfType<GuideManager>();
  return mask && mask->isShowing();
}

}  // namespace

bool AdvertWatcher::TakeOffer(Driver& driver) {
  if (IsGuideShowing() || IsAdvertShowing()) return false;
  const std::vector<ControlReport> controls = ListControls();
  const auto offer = std::ranges::find_if(controls.rbegin(), controls.rend(), [&](const ControlReport& control) {
    return control.reachable && IsOffer(control) && !_refused.contains(control.path);
  });
  if (offer == controls.rend()) return false;
  if (!Watch(driver, *offer)) _refused.insert(offer->path);
  return true;
}

bool AdvertWatcher::Watch(Driver& driver, const ControlReport& control) {
  Tap(driver, control.rect.Center());
  if (!driver.WaitUntil(IsAdvertShowing, kArrival)) return false;
  if (!driver.WaitUntil([] { return !IsAdvertShowing(); }, kLongestAdvert))
    throw engine::Error("an advert went on for a minute after " + control.path);
  ++_watched;
  return true;
}

}  // namespace drive
