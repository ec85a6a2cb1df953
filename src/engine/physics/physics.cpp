/*
 * Answers ray, sweep and overlap queries in two stages: extents around the query pick candidates
 * from the physics world's collider set, then an exact test against each one's volume decides.
 * Ties rest on the order in which the set visits its proxies. Lists passed in are emptied first,
 * so old results never survive a call.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine::Physics {

using physics::Extents;
using physics::Proxy;

namespace {

/// Stands in for an endless distance, which times a zero in a direction would not be a number.
constexpr float kFarthest = 1e6f;

physics::ColliderSet& Colliders() { return Global<physics::PhysicsWorld>().Colliders(); }

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
  direction = Normalized(direction);
  if (direction == Vec3(0)) return std::nullopt;
  physics::Entry nearest{std::min(maxDistance, kFarthest)};
  const Proxy* struck = nullptr;
  const Extents reach = Extents::OfSegment(origin, origin + direction * nearest.distance, 0);
  Colliders().ForEachIn(reach, mask, [&](const Proxy& proxy) {
    // The nearest distance so far is the limit, so a hit shortens the ray for later candidates:
    // after one at 4, an entry at 6 is rejected.
    const auto entry = Intersect(proxy.volume, origin, direction, nearest.distance);
    if (!entry || (struck && entry->distance == nearest.distance)) return;
    nearest = *entry;
    struck = &proxy;
  });
  if (!struck) return std::nullopt;
  return RayHit{origin + direction * nearest.distance, nearest.normal, nearest.distance, struck->collider};
}

void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                   std::vector<RayHit>& hits) {
  hits.clear();
  direction = Normalized(direction);
  if (direction == Vec3(0)) return;
  maxDistance = std::min(maxDistance, kFarthest);
  const Extents reach = Extents::OfSegment(origin, origin + direction * maxDistance, radius);
  Colliders().ForEachIn(reach, mask, [&](const Proxy& proxy) {
    const std::optional<float> distance = SweepSphere(proxy.volume, origin, radius, direction, maxDistance);
    if (!distance) return;
    const Vec3 center = origin + direction * *distance, point = ClosestPoint(proxy.volume, center);
    // Finds the first strictly farther hit, so equals keep visiting order: into 2, 5, 5 a new 5
    // goes last and a 3 second.
    const auto place = std::find_if(hits.begin(), hits.end(), [&](auto& hit) { return hit.distance > *distance; });
    // At distance 0 the centre may lie inside the volume, where the closest point is the centre
    // itself and leaves no direction to normalise.
    hits.insert(place, {point, *distance > 0 ? Normalized(center - point) : -direction, *distance, proxy.collider});
  });
}

void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& colliders) {
  colliders.clear();
  const auto sphere = physics::Volume::Sphere(center, radius);
  Colliders().ForEachIn(sphere.WorldExtents(), mask, [&](const Proxy& proxy) {
    if (Overlap(sphere, proxy.volume)) colliders.emplace_back(proxy.collider);
  });
}

}  // namespace engine::Physics
