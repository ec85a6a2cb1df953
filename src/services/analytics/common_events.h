#pragma once

#include <string>

namespace Corvana::Services::ExternalServices::Analytics::CommonEvents {

inline constexpr char CACHE_KEY[] = "COMMON_EVENTS_CACHEKEY";

/// Reports that the last menu has closed and this one opened. The first call of a launch also counts the launch.
void OpenMenu(const std::string& menu);

/// Reports how long the game has had the focus since its launch.
void SendSessionTime();

}  // namespace Corvana::Services::ExternalServices::Analytics::CommonEvents
