#pragma once

#include <limits>

namespace engine {

/// One more, stopping at the type's limit. For a count that was read from a store, which may hold anything.
constexpr int CountUp(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace engine
