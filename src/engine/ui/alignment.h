#pragma once

#include "engine/math/math.h"
#include "engine/reflect/type.h"

namespace engine {

/// Where something stands in a larger box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

void Describe(TypeBuilder<Alignment>& type);

/// As fractions of the box, (0, 0) being its lower left corner.
inline Vec2 ToFractions(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace engine
