#pragma once

#include <array>
#include <string_view>

namespace Corvana::Tools::UI::DeviceIdentifier {

/// The iOS models that have one.
inline constexpr std::array<std::string_view, 8> _devicesWithNotch = {
    "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,4", "iPhone12,1", "iPhone12,3", "iPhone12,5"};

/// Always false here: only iOS is told by its model.
inline bool HasNotch() { return false; }

}  // namespace Corvana::Tools::UI::DeviceIdentifier
