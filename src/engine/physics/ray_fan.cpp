#include "engine/physics/ray_fan.h"

#include <algorithm>
#include <bit>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Widens every rough test, so that rounding never drops a hit that the exact one would find.
constexpr float kSlack = 1e-3f;

Vec2 FromAbove(Vec3 vector) { return {vector.x, vector.z}; }

/// The two directions, counter-clockwise, between which a volume shows from above; nothing when it is too near to tell.
std::optional<std::pair<Vec2, Vec2>> EdgesOf(const physics::Volume& volume, Vec3 eye) {
  const Vec2 ahead = FromAbove(volume.center - eye), aside(-ahead.y, ahead.x);
  const Vec3 half = volume.halfSize + (volume.radius + kSlack);
  const auto inView = [&](int axis) {
    const Vec2 edge = FromAbove(volume.axes[axis]) * half[axis];
    return Vec2(glm::dot(edge, ahead), glm::dot(edge, aside));
  };
  const Vec2 center(glm::dot(ahead, ahead), 0), x = inView(0), y = inView(1), z = inView(2);
  if (center.x <= std::abs(x.x) + std::abs(y.x) + std::abs(z.x) + kSlack) return std::nullopt;

  float lowest = 0, highest = 0;
  for (const Vec2 diagonal : {x + y + z, x + y - z, x - y + z, x - y - z}) {
    const float one = diagonal.y / (center.x + diagonal.x), opposite = -diagonal.y / (center.x - diagonal.x);
    lowest = std::min(lowest, std::min(one, opposite));
    highest = std::max(highest, std::max(one, opposite));
  }
  return std::pair(ahead + aside * lowest, ahead + aside * highest);
}

}  // namespace

RayFan::RayFan(Vec3 origin, float radius, LayerMask mask) : _origin(origin), _radius(radius) {
  _obstacles.reserve(kWordBits);
  const auto reach = physics::Extents::OfSegment(origin, origin, radius);
  Global<physics::PhysicsWorld>().Colliders().ForEachIn(reach, mask, [&](const physics::Proxy& proxy) {
    const physics::Volume& volume = proxy.volume;
    const float distance = glm::distance(origin, volume.center) - glm::length(volume.halfSize) - volume.radius - kSlack;
    if (distance > radius) return;
    _obstacles.push_back({volume, proxy.collider, distance});
    MarkSectors(_obstacles.size() - 1);
  });
}

std::optional<RayHit> RayFan::Cast(Vec3 direction) const {
  const int sector = SectorOf(FromAbove(direction));
  direction = Normalized(direction);
  if (direction == Vec3(0)) return std::nullopt;
  physics::Entry nearest{_radius};
  const Obstacle* struck = nullptr;
  for (std::size_t word = 0; word < _sectors.size(); ++word) {
    for (std::uint64_t bits = _sectors[word][sector]; bits != 0; bits &= bits - 1) {
      const Obstacle& obstacle = _obstacles[word * kWordBits + std::countr_zero(bits)];
      if (obstacle.distance > nearest.distance) continue;
      const auto entry = Intersect(obstacle.volume, _origin, direction, nearest.distance);
      if (!entry || (struck && entry->distance == nearest.distance)) continue;
      nearest = *entry;
      struck = &obstacle;
    }
  }
  if (!struck) return std::nullopt;
  return RayHit{_origin + direction * nearest.distance, nearest.normal, nearest.distance, struck->collider};
}

int RayFan::SectorOf(Vec2 direction) {
  // Rises from 0 to 4 in a full turn. It is not the angle, but has the same order and needs no trigonometry.
  const float share = direction.x / (std::abs(direction.x) + std::abs(direction.y));
  const float turn = direction.y >= 0 ? 1 - share : 3 + share;
  // A vertical ray can only meet what shows in every sector.
  return std::isnan(turn) ? 0 : std::min(static_cast<int>(turn * (kSectors / 4)), kSectors - 1);
}

void RayFan::MarkSectors(std::size_t obstacle) {
  if (obstacle % kWordBits == 0) _sectors.emplace_back();
  unsigned first = 0, last = kSectors - 1;
  if (const auto edges = EdgesOf(_obstacles[obstacle].volume, _origin)) {
    first = SectorOf(edges->first);
    last = SectorOf(edges->second);
    if (last < first) last += kSectors;
  }
  Sectors& sectors = _sectors.back();
  for (unsigned sector = first; sector <= last; ++sector) {
    sectors[sector % kSectors] |= std::uint64_t{1} << obstacle % kWordBits;
  }
}

}  // namespace engine
