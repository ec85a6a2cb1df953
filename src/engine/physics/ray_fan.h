#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <vector>

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"

namespace engine {

/// Many rays of one length from one point, as a sight cone casts them. It notes the colliders in reach once, and then
/// gives the hits that `Physics::Raycast` would have given at that moment, several times faster. Make it on the stack.
class RayFan {
 public:
  RayFan(Vec3 origin, float radius, LayerMask mask);

  std::optional<RayHit> Cast(Vec3 direction) const;

 private:
  /// More obstacles in reach than this go on the heap.
  static constexpr std::size_t kUsualCount = 64;

  struct Obstacle {
    physics::Volume volume;
    Ref<Collider> collider;
  };

  /// An obstacle as it looks from the origin: a cone that holds all of it.
  struct Outline {
    Vec3 axis;
    float cosine;    ///< Of the cone's half angle.
    float distance;  ///< No ray reaches the obstacle sooner.
    std::uint32_t obstacle;
  };

  Vec3 _origin;
  float _radius;
  alignas(Obstacle) std::array<std::byte, kUsualCount*(sizeof(Obstacle) + sizeof(Outline))> _storage;
  std::pmr::monotonic_buffer_resource _memory{_storage.data(), _storage.size()};
  std::pmr::vector<Obstacle> _obstacles{&_memory};  ///< Oldest first.
  std::pmr::vector<Outline> _outlines{&_memory};    ///< Nearest first.
};

}  // namespace engine
