#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine::physics {

/// Less than this counts as nothing.
inline constexpr float kTiny = 1e-6f;

/// A box along the world's axes.
struct Extents {
  Vec3 min{0};
  Vec3 max{0};

  bool Overlaps(const Extents& other) const {
    // Z first: a floor is long that way, so it settles most cases.
    return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
           min.y <= other.max.y && max.y >= other.min.y;
  }

  static Extents OfSegment(Vec3 from, Vec3 to, float margin) {
    return {glm::min(from, to) - margin, glm::max(from, to) + margin};
  }
};

/// A collider's solid in world space: every point within `radius` of an oriented box. A box has no radius; a
/// capsule's box is a line along `axes[1]`, and a sphere's a point.
struct Volume {
  Vec3 center{0};
  glm::mat3 axes{1};
  Vec3 halfSize{0};
  float radius = 0;

  bool IsRound() const { return radius > 0; }
  Extents WorldExtents() const;
  /// The width of the solid where it is thinnest.
  float Thickness() const;

  static Volume Sphere(Vec3 center, float radius);
};

/// Where a ray enters a volume.
struct Entry {
  float distance = 0;
  Vec3 normal{0};
};

/// The two cases of `Intersect`. Boxes are most of what rays meet, so theirs is inline.
std::optional<Entry> IntersectRound(const Volume& volume, Vec3 origin, Vec3 direction, float maxDistance);
/// `IntersectBox`, given where the box's centre lies from the ray's origin along the box's own axes (`CenterSeenFrom`):
/// rays from one point share that.
inline std::optional<Entry> IntersectBoxFrom(const Volume& box, Vec3 middle, Vec3 direction, float maxDistance) {
  float enter = -kInfinity, leave = maxDistance, side = 0;
  int face = 0;
  // Spelled out for each axis: in a loop, every coordinate would be picked by a branch.
  const auto cross = [&](int axis, float middle, float half) {
    const float pace = glm::dot(direction, box.axes[axis]);
    if (std::abs(pace) < kTiny) return std::abs(middle) <= half;
    half = std::copysign(half, pace);
    const float first = (middle - half) / pace;
    leave = std::min(leave, (middle + half) / pace);
    if (first > enter) {
      enter = first;
      face = axis;
      side = -pace;
    }
    return true;
  };
  if (!cross(0, middle.x, box.halfSize.x) || !cross(1, middle.y, box.halfSize.y) ||
      !cross(2, middle.z, box.halfSize.z) || enter < 0 || enter > leave) {
    return std::nullopt;
  }
  return Entry{enter, box.axes[face] * std::copysign(1.0f, side)};
}
/// Where the box's centre lies from `point`, along the box's axes.
inline Vec3 CenterSeenFrom(const Volume& box, Vec3 point) {
  const Vec3 offset = box.center - point;
  return {glm::dot(offset, box.axes[0]), glm::dot(offset, box.axes[1]), glm::dot(offset, box.axes[2])};
}
inline std::optional<Entry> IntersectBox(const Volume& box, Vec3 origin, Vec3 direction, float maxDistance) {
  return IntersectBoxFrom(box, CenterSeenFrom(box, origin), direction, maxDistance);
}

/// `direction` has unit length. A ray that starts inside the volume does not enter it.
inline std::optional<Entry> Intersect(const Volume& volume, Vec3 origin, Vec3 direction, float maxDistance) {
  return volume.IsRound() ? IntersectRound(volume, origin, direction, maxDistance)
                          : IntersectBox(volume, origin, direction, maxDistance);
}

bool Overlap(const Volume& a, const Volume& b);

/// `point` itself when it lies inside.
Vec3 ClosestPoint(const Volume& volume, Vec3 point);

/// How far a sphere travels along the unit `direction` before it touches the volume; 0 when it starts in touch.
std::optional<float> SweepSphere(const Volume& volume, Vec3 origin, float radius, Vec3 direction, float maxDistance);

}  // namespace engine::physics
