#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

class Camera;
class SceneObject;

/// Where something is drawn on the screen: the convex hull, in pixels from the bottom left, of the triangles that a
/// camera draws of it. It is a little fuller than a figure that is not convex, and never smaller.
class ScreenOutline {
 public:
  /// Of what `camera` draws of the enabled renderers on `object` and, with `withChildren`, below it. Corners behind
  /// the camera are left out.
  static ScreenOutline Of(const Camera& camera, const SceneObject& object, bool withChildren = true);
  /// The hull of any points.
  static ScreenOutline Around(std::vector<Vec2> points);

  bool IsEmpty() const { return _corners.empty(); }
  /// Anticlockwise, with no three in a line.
  const std::vector<Vec2>& Corners() const { return _corners; }

  /// Whether the two share a point, edges included. An empty outline meets nothing.
  bool Overlaps(const ScreenOutline& other) const;

 private:
  std::vector<Vec2> _corners;
};

}  // namespace engine
