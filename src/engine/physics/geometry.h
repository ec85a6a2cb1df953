#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine::physics {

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

/// `direction` has unit length. A ray that starts inside the volume does not enter it.
std::optional<Entry> Intersect(const Volume& volume, Vec3 origin, Vec3 direction, float maxDistance);

bool Overlap(const Volume& a, const Volume& b);

/// `point` itself when it lies inside.
Vec3 ClosestPoint(const Volume& volume, Vec3 point);

/// How far a sphere travels along the unit `direction` before it touches the volume; 0 when it starts in touch.
std::optional<float> SweepSphere(const Volume& volume, Vec3 origin, float radius, Vec3 direction, float maxDistance);

}  // namespace engine::physics
