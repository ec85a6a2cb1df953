#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

/// Halvings of a segment in a search along it: about the precision of a float.
constexpr int kSearchSteps = 20;

Vec3 ToLocal(const Volume& volume, Vec3 point) { return (point - volume.center) * volume.axes; }

/// From the nearest point of a box around the origin to `point`.
Vec3 Outside(Vec3 point, Vec3 halfSize) { return point - glm::clamp(point, -halfSize, halfSize); }

/// The first fraction of 0..1 at which `holds` does, given that it then holds for good; 1 when it never does.
template <class Predicate>
float Bisect(Predicate holds) {
  float low = 0, high = 1;
  for (int i = 0; i < kSearchSteps; ++i) {
    const float middle = (low + high) / 2;
    (holds(middle) ? high : low) = middle;
  }
  return high;
}

/// The fraction of `travel` at which a point comes nearest to the box. The distance is convex along a line, so
/// that is where it stops shrinking.
float NearestApproach(Vec3 start, Vec3 travel, Vec3 halfSize) {
  return Bisect([&](float t) { return glm::dot(Outside(start + travel * t, halfSize), travel) >= 0; });
}

bool IsWithin(Vec3 point, Vec3 halfSize, float reach) {
  const Vec3 gap = Outside(point, halfSize);
  return glm::dot(gap, gap) <= reach * reach;
}

/// The smaller t at which `origin + direction * t` is `radius` from zero.
std::optional<float> ReachRadius(Vec3 origin, Vec3 direction, float radius) {
  const float a = glm::dot(direction, direction), b = glm::dot(origin, direction);
  const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
  if (a < kTiny * kTiny || discriminant < 0) return std::nullopt;
  return (-b - std::sqrt(discriminant)) / a;
}

std::optional<Entry> EnterCapsule(Vec3 halfSize, float radius, Vec3 origin, Vec3 direction) {
  if (IsWithin(origin, halfSize, radius)) return std::nullopt;
  const Vec3 across(1, 0, 1);
  std::optional<float> distance = ReachRadius(origin * across, direction * across, radius);
  // Where the ray meets the endless cylinder tells whether it strikes the side or an end, and which.
  const float height = origin.y + direction.y * std::max(distance.value_or(0.0f), 0.0f);
  if (std::abs(height) > halfSize.y) {
    distance = ReachRadius(origin - Vec3(0, std::copysign(halfSize.y, height), 0), direction, radius);
  }
  if (!distance || *distance < 0) return std::nullopt;
  return Entry{*distance, Outside(origin + direction * *distance, halfSize) / radius};
}

float Reach(const Volume& box, Vec3 axis) { return glm::dot(glm::abs(axis * box.axes), box.halfSize); }

bool BoxesOverlap(const Volume& a, const Volume& b) {
  const auto separates = [&](Vec3 axis) {
    return std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis) + kTiny;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Extents Volume::WorldExtents() const {
  const Vec3 reach =
      glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
  return {center - reach, center + reach};
}

float Volume::Thickness() const { return 2 * (radius + std::min({halfSize.x, halfSize.y, halfSize.z})); }

Volume Volume::Sphere(Vec3 center, float radius) { return {center, glm::mat3(1), Vec3(0), std::max(radius, kTiny)}; }

std::optional<Entry> IntersectRound(const Volume& volume, Vec3 origin, Vec3 direction, float maxDistance) {
  const std::optional<Entry> entry =
      EnterCapsule(volume.halfSize, volume.radius, ToLocal(volume, origin), direction * volume.axes);
  if (!entry || entry->distance > maxDistance) return std::nullopt;
  return Entry{entry->distance, volume.axes * entry->normal};
}

bool Overlap(const Volume& a, const Volume& b) {
  if (!a.IsRound()) return b.IsRound() ? Overlap(b, a) : BoxesOverlap(a, b);
  const Vec3 half = a.axes[1] * a.halfSize.y;
  const Vec3 start = ToLocal(b, a.center - half), travel = (half * 2.0f) * b.axes;
  const float nearest = a.halfSize.y > 0 ? NearestApproach(start, travel, b.halfSize) : 0;
  return IsWithin(start + travel * nearest, b.halfSize, a.radius + b.radius);
}

Vec3 ClosestPoint(const Volume& volume, Vec3 point) {
  const Vec3 gap = volume.axes * Outside(ToLocal(volume, point), volume.halfSize);
  const float distance = glm::length(gap);
  return distance <= volume.radius ? point : point - gap * (1 - volume.radius / distance);
}

std::optional<float> SweepSphere(const Volume& volume, Vec3 origin, float radius, Vec3 direction, float maxDistance) {
  const float reach = radius + volume.radius;
  const Vec3 start = ToLocal(volume, origin), heading = direction * volume.axes;
  if (IsWithin(start, volume.halfSize, reach)) return 0.0f;
  if (volume.IsRound()) {
    const std::optional<Entry> entry = EnterCapsule(volume.halfSize, reach, start, heading);
    return entry && entry->distance <= maxDistance ? std::optional(entry->distance) : std::nullopt;
  }
  // The sphere is past its nearest approach by this distance, which keeps the search fine for an endless sweep.
  float distance = std::min(maxDistance, glm::length(start) + glm::length(volume.halfSize));
  distance *= NearestApproach(start, heading * distance, volume.halfSize);
  const auto touches = [&](float t) { return IsWithin(start + heading * (distance * t), volume.halfSize, reach); };
  if (!touches(1)) return std::nullopt;
  return distance * Bisect(touches);
}

}  // namespace engine::physics
