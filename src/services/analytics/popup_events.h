/*
 * Sends "show popup" with the value 1 and the popup's name and location as parameters; the rating
 * popup is the same event with "rating" as its name.
 */
#pragma once

#include <string>

#include "services/analytics/analytics_center.h"

namespace Corvana::Services::ExternalServices::Analytics::PopupEvents {

inline void ShowPopup(const std::string& name, const std::string& location) {
  AnalyticsCenter::SendGamePlayEvent("show popup", 1, {{"name", name}, {"location", location}});
}

inline void ShowRatingPopUp(const std::string& location) { ShowPopup("rating", location); }

}  // namespace Corvana::Services::ExternalServices::Analytics::PopupEvents
