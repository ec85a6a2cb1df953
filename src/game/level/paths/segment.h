#pragma once

#include "engine/math/math.h"

namespace Ostrel {

/// One straight leg of a walk path.
class Segment {
 public:
  Segment(engine::Vec3 a, engine::Vec3 b)
      : A(a), B(b), Length(glm::distance(a, b)), _abDir(engine::Normalized(b - a)) {}

  /// Not clamped: a distance outside the leg carries on along its line.
  engine::Vec3 GetPointAtDistance(float distance) const { return A + _abDir * distance; }

  engine::Vec3 A;
  engine::Vec3 B;
  float Length;

 private:
  engine::Vec3 _abDir;  ///< Unit direction, or zero when the ends coincide.
};

}  // namespace Ostrel
