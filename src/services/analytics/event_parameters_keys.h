#pragma once

#include <array>
#include <span>
#include <string_view>

#include "services/analytics/parameter_map.h"

namespace Corvana::Services::ExternalServices::Analytics {

/// The parameters that the hub adds to every event, and that callers therefore cannot have.
class EventParametersKeys {
 public:
  static constexpr char MENU[] = "menu";
  static constexpr char LEVEL[] = "level";
  static constexpr char MODE[] = "mode";
  static constexpr char EVENT_OCC[] = "occurence";
  static constexpr std::array<std::string_view, 4> eventReservedKeys{MENU, LEVEL, MODE, EVENT_OCC};

  /// Moves each parameter that has one of `reservedKeys` to "custom_" + its key, with a warning.
  static void RenameForbiddenKeys(std::string_view eventName, ParameterMap& parameters,
                                  std::span<const std::string_view> reservedKeys);
};

}  // namespace Corvana::Services::ExternalServices::Analytics
