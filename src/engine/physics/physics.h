#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Where a ray or a sweep met a collider, in world space.
struct RayHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;
};

/// Queries see every collider on the mask's layers, triggers included, where its transform is now. Directions may have
/// any length; a zero one hits nothing. Ties go to the collider that entered the world first. For many rays from one
/// point, see `RayFan`.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask);

/// Replaces `hits` with everything that a moving sphere touches, nearest first. What it touches from the start has
/// distance 0. Keep the list from call to call, and nothing is allocated.
void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                   std::vector<RayHit>& hits);

/// Replaces `colliders` with everything that a sphere touches, oldest first.
void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& colliders);

}  // namespace Physics
}  // namespace engine
