#pragma once

#include <string>

#include "engine/base/ordered_map.h"

namespace Zeph {

/// The attributes of a statistic, a share or a notification. Name the type at the call: `StringMap{{"P_1", "0"}}`.
using StringMap = engine::OrderedMap<std::string, std::string>;

}  // namespace Zeph
