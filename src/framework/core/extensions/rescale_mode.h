#pragma once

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
  // Dividing last keeps whole results whole; one that fell a hair short would cost a texture a pixel.
  return glm::dvec2(size) * static_cast<double>(target[side]) / static_cast<double>(size[side]);
}

}  // namespace Corvana::Tools::Extensions
