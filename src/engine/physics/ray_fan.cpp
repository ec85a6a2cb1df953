#include "engine/physics/ray_fan.h"

#include <glm/gtx/norm.hpp>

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
  const auto widen = [&](Vec2 diagonal) {
    const float one = diagonal.y / (center.x + diagonal.x), opposite = -diagonal.y / (center.x - diagonal.x);
    lowest = std::min(lowest, std::min(one, opposite));
    highest = std::max(highest, std::max(one, opposite));
  };
  // An upright box, the commonest obstacle, has two corners fewer to look at from above.
  if (y == Vec2(0)) {
    widen(x + z);
    widen(x - z);
  } else {
    widen(x + y + z);
    widen(x + y - z);
    widen(x - y + z);
    widen(x - y - z);
  }
  return std::pair(ahead + aside * lowest, ahead + aside * highest);
}

/// Which eighth of the circle a point shows in from above, as `RayFan::SectorOf` counts them, with no division. On a
/// line between two, it may take either: a ray that meets an obstacle is always some way within its edges.
int EighthOf(Vec2 point) {
  // A point below is the one above it half a turn on, four eighths later.
  const bool upper = point.y >= 0;
  const Vec2 turned = upper ? point : -point;
  const int inHalf = turned.x > 0 ? (turned.y < turned.x ? 0 : 1) : (-turned.x < turned.y ? 2 : 3);
  return upper ? inHalf : inHalf + 4;
}

}  // namespace

[[gnu::flatten]] RayFan::RayFan(Vec3 origin, float radius, LayerMask mask) : _origin(origin), _radius(radius) {
  // The obstacles in reach are noted ring by ring, nearest first, so that a ray can stop at the first ring beyond its
  // hit; within a ring, in the order in which a single ray would meet them. Counted into rings, they need no sort.
  struct InReach {
    float distance;
    int ring;
    const physics::Proxy* proxy;
    const physics::Extents* extents;
  };
  std::array<std::byte, kInPlace*(sizeof(InReach) + sizeof(std::uint32_t))> storage;
  std::pmr::monotonic_buffer_resource memory{storage.data(), storage.size()};
  std::pmr::vector<InReach> inReach{&memory};
  inReach.reserve(kInPlace);
  std::array<std::uint32_t, kRings + 1> rings{};
  const float ringsPerMeter = kRings / std::max(radius, physics::kTiny);
  const auto reach = physics::Extents::OfSegment(origin, origin, radius);
  Global<physics::PhysicsWorld>().Colliders().ForEachIn(
      reach, mask, [&](const physics::Proxy& proxy, const physics::Extents& extents) {
        const Vec3 outside = glm::max(glm::max(extents.min - origin, origin - extents.max), Vec3(0));
        const float distance = std::max(glm::length(outside) - kSlack, 0.0f);
        if (distance > radius) return;
        const int ring = std::min(static_cast<int>(distance * ringsPerMeter), kRings - 1);
        ++rings[ring + 1];
        inReach.push_back({distance, ring, &proxy, &extents});
      });
  for (int ring = 1; ring <= kRings; ++ring) rings[ring] += rings[ring - 1];
  std::pmr::vector<std::uint32_t> order(inReach.size(), &memory);
  for (std::uint32_t each = 0; each < inReach.size(); ++each) order[rings[inReach[each].ring]++] = each;

  _obstacles.reserve(inReach.size());
  _words.reserve((inReach.size() + kWordBits - 1) / kWordBits);
  for (const std::uint32_t each : order) {
    const InReach& obstacle = inReach[each];
    Note(*obstacle.proxy, *obstacle.extents, obstacle.distance, static_cast<float>(obstacle.ring) / ringsPerMeter);
  }
}

// Its box test is inlined, for it is most of a ray's cost. The one result is built where the caller wants it: built
// elsewhere and copied, it went through the stack in pieces and was read back whole, which stalls.
[[gnu::flatten]] std::optional<RayHit> RayFan::Cast(Vec3 direction) const {
  std::optional<RayHit> hit;
  const int sector = SectorOf(FromAbove(direction));
  direction = Normalized(direction);
  if (direction == Vec3(0)) return hit;
  if (const int group = sector / (kSectors / kGroups); (_placedGroups >> group & 1) == 0) PlaceGroup(group);
  physics::Entry nearest{_radius};
  const Obstacle* struck = nullptr;
  const Obstacle* obstacles = _obstacles.data();
  for (const Word& word : _words) {
    std::uint64_t bits = word.sectors[sector] | word.everywhere;
    if (direction.y <= 0) bits &= ~word.above;
    if (direction.y >= 0) bits &= ~word.below;
    for (; bits != 0; bits &= bits - 1) {
      const Obstacle& obstacle = obstacles[std::countr_zero(bits)];
      if (obstacle.distance > nearest.distance) {
        // So do all the rest.
        if (obstacle.ring > nearest.distance) goto done;
        continue;
      }
      const auto entry = obstacle.volume.IsRound()
                             ? physics::IntersectRound(obstacle.volume, _origin, direction, nearest.distance)
                             : physics::IntersectBoxFrom(obstacle.volume, obstacle.seen, direction, nearest.distance);
      // Of two that a ray enters at once, a single ray would meet the older first.
      if (!entry || (struck && entry->distance == nearest.distance && struck->serial < obstacle.serial)) continue;
      nearest = *entry;
      struck = &obstacle;
    }
    obstacles += kWordBits;
  }
done:
  if (struck) hit.emplace(_origin + direction * nearest.distance, nearest.normal, nearest.distance, struck->collider);
  return hit;
}

RayFan::Obstacle::Obstacle(const physics::Proxy& proxy, Vec3 origin, float distance, float ring)
    : volume(proxy.volume),
      seen(volume.IsRound() ? Vec3(0) : physics::CenterSeenFrom(volume, origin)),
      collider(proxy.handle),
      serial(proxy.serial),
      distance(distance),
      ring(ring) {}

int RayFan::SectorOf(Vec2 direction) {
  // Rises from 0 to 4 in a full turn. It is not the angle, but has the same order and needs no trigonometry.
  const float share = direction.x / (std::abs(direction.x) + std::abs(direction.y));
  const float turn = direction.y >= 0 ? 1 - share : 3 + share;
  // A vertical ray can only meet what is too near to place in sectors, which shows in all of them.
  return std::isnan(turn) ? 0 : std::min(static_cast<int>(turn * (kSectors / 4)), kSectors - 1);
}

void RayFan::Note(const physics::Proxy& proxy, const physics::Extents& extents, float distance, float ring) {
  const std::size_t bit = _obstacles.size() % kWordBits;
  if (bit == 0) _words.emplace_back();
  _obstacles.emplace_back(proxy, _origin, distance, ring);
  Word& word = _words.back();
  const std::uint64_t mask = std::uint64_t{1} << bit;
  if (extents.min.y > _origin.y + kSlack) word.above |= mask;
  if (extents.max.y < _origin.y - kSlack) word.below |= mask;

  // Seen from above, extents show between two of their corners, the first and the last counter-clockwise, which
  // their place around the eye picks. With neither a root nor a division, it is cheap enough for every obstacle.
  const Vec2 low = FromAbove(extents.min - _origin) - kSlack, high = FromAbove(extents.max - _origin) + kSlack;
  const bool right = low.x > 0;
  const bool left = high.x < 0;
  const bool ahead = low.y > 0;
  const bool behind = high.y < 0;
  if (!right && !left && !ahead && !behind) {
    for (std::uint64_t& group : word.groups) group |= mask;
    return;
  }
  const Vec2 first(ahead ? high.x : behind || right ? low.x : high.x, right ? low.y : left || !ahead ? high.y : low.y);
  const Vec2 last(ahead ? low.x : behind || !right ? high.x : low.x, right ? high.y : left || ahead ? low.y : high.y);
  const int from = EighthOf(first), more = (EighthOf(last) - from + kGroups) % kGroups;
  for (int group = from; group <= from + more; ++group) word.groups[group % kGroups] |= mask;
}

[[gnu::noinline]] void RayFan::PlaceGroup(int group) const {
  _placedGroups |= 1u << group;
  const Obstacle* obstacles = _obstacles.data();
  for (Word& word : _words) {
    for (std::uint64_t bits = word.groups[group] & ~word.placed; bits != 0; bits &= bits - 1) {
      Place(word, bits & -bits, obstacles[std::countr_zero(bits)].volume);
    }
    obstacles += kWordBits;
  }
}

void RayFan::Place(Word& word, std::uint64_t bit, const physics::Volume& volume) const {
  word.placed |= bit;
  const auto edges = EdgesOf(volume, _origin);
  if (!edges) {
    word.everywhere |= bit;
    return;
  }
  unsigned first = SectorOf(edges->first), last = SectorOf(edges->second);
  if (last < first) last += kSectors;
  for (unsigned sector = first; sector <= last; ++sector) word.sectors[sector % kSectors] |= bit;
}

}  // namespace engine
