#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <vector>

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"

namespace engine {
namespace physics {
struct Proxy;
}

/// Many rays of one length from one point, as a sight cone casts them. It notes the colliders in reach once, and then
/// gives the hits that `Physics::Raycast` would have given at that moment, several times faster. Make it on the stack.
class RayFan {
 public:
  RayFan(Vec3 origin, float radius, LayerMask mask);

  /// Not for two threads at once: the first ray in each eighth of the circle places the obstacles that show in it.
  std::optional<RayHit> Cast(Vec3 direction) const;

 private:
  static constexpr std::size_t kWordBits = 64;
  /// More obstacles in reach than this go on the heap: a sight cone's reach holds a few dozen, and a reach of 20 m in
  /// a crowded floor about a hundred.
  static constexpr std::size_t kInPlace = 2 * kWordBits;
  static constexpr int kSectors = 128;
  static constexpr int kRings = 16;
  /// A cone sees one or two of these; the obstacles that show only in the others are never placed in sectors.
  static constexpr int kGroups = 8;

  struct Obstacle {
    /// Built in place, member by member: a whole one built first and copied went through the stack in pieces, and
    /// was read back whole, which stalls.
    Obstacle(const physics::Proxy& proxy, Vec3 origin, float distance, float ring);

    physics::Volume volume;
    Vec3 seen;  ///< A box's centre from the origin, along its own axes.
    Ref<Collider> collider;
    std::uint64_t serial;  ///< Its place in the order of results.
    float distance;        ///< No ray reaches it sooner.
    float ring;            ///< Nor any obstacle noted after it.
  };

  /// Seen from above, the world around the origin is cut into sectors, each with a bit for every obstacle that shows
  /// in it, and the sectors into groups. One of these covers as many obstacles as a word has bits.
  struct Word {
    std::array<std::uint64_t, kSectors> sectors{};
    std::array<std::uint64_t, kGroups> groups{};  ///< Those that may show in the group.
    std::uint64_t placed = 0;                     ///< Those in `sectors` or in `everywhere`.
    std::uint64_t everywhere = 0;                 ///< Too near to place in sectors.
    std::uint64_t above = 0;                      ///< Wholly above the origin: only a rising ray can meet them.
    std::uint64_t below = 0;                      ///< Wholly below it: only a falling one can.
  };

  static int SectorOf(Vec2 direction);
  void Note(const physics::Proxy& proxy, const physics::Extents& extents, float distance, float ring);
  void PlaceGroup(int group) const;
  void Place(Word& word, std::uint64_t bit, const physics::Volume& volume) const;

  Vec3 _origin;
  float _radius;
  alignas(Obstacle) std::array<std::byte, kInPlace * sizeof(Obstacle) + kInPlace / kWordBits * sizeof(Word)> _storage;
  std::pmr::monotonic_buffer_resource _memory{_storage.data(), _storage.size()};
  std::pmr::vector<Obstacle> _obstacles{&_memory};  ///< Nearest first.
  mutable std::pmr::vector<Word> _words{&_memory};
  mutable std::uint32_t _placedGroups = 0;
};

}  // namespace engine
