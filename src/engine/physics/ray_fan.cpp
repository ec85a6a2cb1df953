#include "engine/physics/ray_fan.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Widens every rough test, so that rounding never drops a hit that the exact one would find.
constexpr float kSlack = 1e-3f;
constexpr float kAnyDirection = -2;

}  // namespace

RayFan::RayFan(Vec3 origin, float radius, LayerMask mask) : _origin(origin), _radius(radius) {
  _obstacles.reserve(kUsualCount);
  _outlines.reserve(kUsualCount);
  const auto reach = physics::Extents::OfSegment(origin, origin, radius);
  Global<physics::PhysicsWorld>().Colliders().ForEachIn(reach, mask, [&](const physics::Proxy& proxy) {
    const physics::Volume& volume = proxy.volume;
    const float nearest = glm::distance(origin, ClosestPoint(volume, origin)) - kSlack;
    if (nearest > radius) return;
    const Vec3 offset = volume.center - origin;
    const float distance = glm::length(offset), size = glm::length(volume.halfSize) + volume.radius + kSlack;
    Outline outline{Vec3(0), kAnyDirection, nearest, static_cast<std::uint32_t>(_obstacles.size())};
    if (distance > size) {
      outline.axis = offset / distance;
      outline.cosine = std::sqrt(1 - (size / distance) * (size / distance)) - kSlack;
    }
    _outlines.push_back(outline);
    _obstacles.push_back({volume, proxy.collider});
  });
  std::sort(_outlines.begin(), _outlines.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
}

std::optional<RayHit> RayFan::Cast(Vec3 direction) const {
  direction = Normalized(direction);
  if (direction == Vec3(0)) return std::nullopt;
  physics::Entry nearest{_radius};
  const Obstacle* struck = nullptr;
  for (const Outline& outline : _outlines) {
    if (outline.distance > nearest.distance) break;
    if (glm::dot(direction, outline.axis) < outline.cosine) continue;
    const Obstacle& obstacle = _obstacles[outline.obstacle];
    const auto entry = Intersect(obstacle.volume, _origin, direction, nearest.distance);
    if (!entry || (struck && entry->distance == nearest.distance && struck < &obstacle)) continue;
    nearest = *entry;
    struck = &obstacle;
  }
  if (!struck) return std::nullopt;
  return RayHit{_origin + direction * nearest.distance, nearest.normal, nearest.distance, struck->collider};
}

}  // namespace engine
