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
  /// More obstacles in reach than one word has bits go on the heap.
  static constexpr std::size_t kWordBits = 64;
  static constexpr int kSectors = 128;

  struct Obstacle {
    physics::Volume volume;
    Ref<Collider> collider;
    float distance;  ///< No ray reaches it sooner.
  };

  /// Seen from above, the world around the origin is cut into sectors, each with a bit for every obstacle that shows
  /// in it. One of these covers as many obstacles as a word has bits.
  using Sectors = std::array<std::uint64_t, kSectors>;

  static int SectorOf(Vec2 direction);
  void MarkSectors(std::size_t obstacle);

  Vec3 _origin;
  float _radius;
  alignas(Obstacle) std::array<std::byte, kWordBits * sizeof(Obstacle) + sizeof(Sectors)> _storage;
  std::pmr::monotonic_buffer_resource _memory{_storage.data(), _storage.size()};
  std::pmr::vector<Obstacle> _obstacles{&_memory};  ///< Oldest first.
  std::pmr::vector<Sectors> _sectors{&_memory};
};

}  // namespace engine
