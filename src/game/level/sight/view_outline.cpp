/*
 * Turns the traced world points into an indexed fan around their first point, which must exist.
 */
#include "game/level/sight/view_outline.h"

#include <vector>

#include "engine/scene/transform.h"

namespace Ostrel::ViewOutline {

void MakeFan(const engine::Transform& origin, std::vector<engine::Vec3>& vertices, std::vector<int>& triangles) {
  const engine::Mat4 toLocal = glm::inverse(origin.LocalToWorld());
  for (engine::Vec3& vertex : vertices) vertex = toLocal * engine::Vec4(vertex, 1.0f);
  // Sets the centre to exact zero, free of rounding from the inverse.
  vertices.front() = {};

  triangles.clear();
  // Four vertices give {0, 1, 2} and {0, 2, 3}.
  for (int i = 2; i < std::ssize(vertices); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
}

}  // namespace Ostrel::ViewOutline
