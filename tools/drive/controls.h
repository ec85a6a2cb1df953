#pragma once

#include <string_view>

namespace drive {

class Driver;

/// Taps the frontmost reachable control whose path has that ending. False, and no frame runs, when there is none.
bool TapControl(Driver& driver, std::string_view pathEnding);

}  // namespace drive
