/*
 * Implements the random draw and the block of consecutive numbers.
 */
#include "game/level/utilities/math_utils.h"

#include <numeric>

#include "engine/math/random.h"

namespace Glisk::MathUtils {

// The first test keeps a probability of 0 from succeeding on a draw of exactly 0.
bool Chance(float probability) { return probability > 0 && engine::Random::Shared().Value() <= probability; }

std::vector<int> GetModuloRange(int number, int modulo) {
  if (modulo <= 0) return {};
  std::vector<int> range(modulo);
  // The remainder takes the sign of `number`, so (-7, 5) starts at -5 and ends at -1.
  std::iota(range.begin(), range.end(), number - number % modulo);
  return range;
}

}  // namespace Glisk::MathUtils
