#pragma once

#include <vector>

namespace Glisk::MathUtils {

/// Maps one range onto another, without clamping.
constexpr float Transpose(float value, float currentMin, float currentMax, float newMin, float newMax) {
  return newMin + (value - currentMin) / (currentMax - currentMin) * (newMax - newMin);
}

/// True with that probability. It draws from the shared generator, unless the probability is 0 or less.
bool Chance(float probability);

/// The `modulo` consecutive numbers from the multiple of `modulo` that `number` truncates to: (17, 5) gives 15 to 19.
std::vector<int> GetModuloRange(int number, int modulo);

}  // namespace Glisk::MathUtils
