#pragma once

#include "engine/math/math.h"

namespace engine {

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.0f; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  /// The lower and left edges belong to the rectangle, the other two do not.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  /// What the two have in common; empty when they do not meet.
  Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
