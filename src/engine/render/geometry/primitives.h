#pragma once

#include "engine/render/geometry/geometry.h"
#include "engine/render/shape_part.h"

namespace engine {

/// How finely a primitive is cut into triangles.
struct Detail {
  float tolerance = 0.002f;  ///< How far the surface may stray from the true shape, in the shape's own units.
  bool forShadow = false;    ///< Never stray outwards, or the shape would shade itself.
};

/// Replaces `geometry` with the part's primitive, centred on the origin and unturned. A part too small to show at this
/// detail gives no triangles.
void BuildPrimitive(const ShapePart& part, Detail detail, Geometry& geometry);

}  // namespace engine
