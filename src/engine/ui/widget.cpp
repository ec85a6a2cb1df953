/*
 * Computes boxes around rectangles, tests points against them and builds the matrix that displaces
 * a picture. The bounds functions feed world corners to a Box, in another transform's space or,
 * for the screen, as they are. ContainsScreenPoint instead brings the point into the rectangle's
 * own space, so a turned rectangle is not mistaken for its upright box.
 */
#include "engine/ui/widget.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/errors.h"

namespace engine {
namespace {

/// Grows to hold the points that it is given.
struct Box {
  void Add(Vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  void Add(const Transform& space, const RectTransform& rect) {
    for (const Vec3 corner : rect.WorldCorners()) Add(space.InverseTransformPoint(corner));
  }

  void AddTree(const Transform& space, const RectTransform& rect) {
    Add(space, rect);
    for (Transform* child : rect.Children()) {
      // A child that is inactive or has no rect is left out with everything below it.
      if (child->AsRect() && child->Owner().ActiveSelf()) AddTree(space, *child->AsRect());
    }
  }

  Rect ToRect() const { return Rect::FromCorners(min, max); }

  // Starting inside out lets the first point set both corners.
  Vec2 min{kInfinity};
  Vec2 max{-kInfinity};
};

}  // namespace

void Appearance::Displace(const Transform& transform, Vec2 offset, float scale, float angle) {
  const Vec3 pivot = transform.Position();
  Mat4 change = glm::translate(Mat4(1), transform.TransformPoint(Vec3(offset, 0)));
  if (angle != 0) change *= glm::mat4_cast(AngleAxis(angle, transform.Forward()));
  // The steps apply from the last to the first: with the pivot at 100, scale 2 and no offset or
  // angle, 110 becomes 10, 20, then 120.
  change = glm::translate(glm::scale(change, Vec3(scale)), -pivot);
  displacement = displacement ? *displacement * change : change;
}

RectTransform& Widget::GetRect() const {
  RectTransform* rect = GetTransform().AsRect();
  if (!rect) throw InvalidOperationError(Path() + " needs a rect");
  return *rect;
}

Rect RelativeBounds(const Transform& space, const RectTransform& rect) {
  Box box;
  box.Add(space, rect);
  return box.ToRect();
}

Rect RelativeBoundsWithChildren(const Transform& space, const RectTransform& rect) {
  Box box;
  box.AddTree(space, rect);
  return box.ToRect();
}

Rect ScreenBounds(const RectTransform& rect) {
  Box box;
  for (const Vec3 corner : rect.WorldCorners()) box.Add(corner);
  return box.ToRect();
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 point) {
  const Mat4& toWorld = rect.LocalToWorld();
  const glm::mat2 axes(toWorld);
  if (glm::determinant(axes) == 0) return false;
  return rect.LocalRect().Contains(glm::inverse(axes) * (point - Vec2(toWorld[3])));
}

}  // namespace engine
