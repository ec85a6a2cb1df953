#pragma once

#include <string>
#include <variant>

#include "engine/base/ordered_map.h"

namespace Corvana::Services::ExternalServices::Analytics {

/// `std::monostate` is an absent value, which the hub drops.
using ParameterValue = std::variant<std::monostate, int, float, bool, std::string>;

/// The parameters of an event. Their order means nothing.
using ParameterMap = engine::OrderedMap<std::string, ParameterValue>;

}  // namespace Corvana::Services::ExternalServices::Analytics
