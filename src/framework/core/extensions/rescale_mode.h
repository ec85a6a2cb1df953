#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/math.h"

namespace Corvana::Tools::Extensions {

enum class RESCALE_MODE : std::int32_t {
  FIT,    ///< The result fits inside the target size.
  COVER,  ///< The result covers the target size.
};

/// `size` with its aspect kept, scaled to match `target` along one side. It must not be zero along either.
inline engine::Vec2 RescaledSize(engine::Vec2 size, engine::Vec2 target, RESCALE_MODE mode) {
  const engine::Vec2 factors = target / size;
  const int side = (factors.x > factors.y) == (mode == RESCALE_MODE::COVER) ? 0 : 1;
  engine::Vec2 rescaled = size * factors[side];
  // Rounding must not leave the matching side a hair short, which would cost a texture a whole pixel.
  rescaled[side] = target[side];
  return rescaled;
}

}  // namespace Corvana::Tools::Extensions
