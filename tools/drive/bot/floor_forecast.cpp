/*
 * Predicts, for places along the agent's path and ticks ahead, who would see the agent, whom it
 * could shoot and whether a laser or camera would catch it. The constructor samples the path and
 * turns nearby threats into tracks, one stance for each tick. `At` then answers for one place and
 * tick from those tracks, with sight lines cast through the physics scene. `Pick` and `Victims`
 * use the same tracks to choose a target and to find whom its blast takes along. Targets and
 * watchers share one index, which is also the bit in each `TargetSet`.
 */
#include "drive/bot/floor_forecast.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/guards/boss.h"
#include "game/level/hazards/cam_detection_zone.h"
#include "game/level/hazards/explosive_barrel.h"
#include "game/level/hazards/laser.h"
#include "game/level/paths/patrol.h"
#include "game/level/paths/simple_path.h"

namespace drive {
namespace {

using engine::Vec3;

constexpr float kAgentRadius = 0.35f;
constexpr float kLongestBeam = 100;
// How far past a surface the next ray starts, so that it gets beyond the collider just hit.
constexpr float kIntoCollider = 0.01f;
constexpr float kNearAhead = 30;
constexpr float kNearBehind = 12;

// What the bot keeps between itself and trouble, for its own timing is only good to a frame or two.
constexpr float kDistanceMargin = 0.3f;
// In degrees, as are the weapon angles.
constexpr float kAngleMargin = 3;
constexpr float kReachMargin = 0.1f;

// Drops the height, so that distances are measured on the ground plane.
Vec3 OnFloor(Vec3 point) { return {point.x, 0, point.z}; }

/// Where a level ray enters a box round the origin; infinity when it misses.
float EntryDistance(Vec3 from, Vec3 direction, Vec3 halfSize) {
  // Starting at 0 makes a ray from inside the box enter at once and rules out boxes behind it.
  // With half size 1, from z = -3 along +z at x = 0, the z sides lie at 2 and 4; x has no
  // direction, so its sides lie at minus and plus infinity. The entry is 2.
  float entry = 0;
  float exit = engine::kInfinity;
  // Height is not tested: the ray is level, and the box counts as tall enough.
  for (const int axis : {0, 2}) {
    const float first = (-halfSize[axis] - from[axis]) / direction[axis];
    const float second = (halfSize[axis] - from[axis]) / direction[axis];
    entry = std::max(entry, std::min(first, second));
    exit = std::min(exit, std::max(first, second));
  }
  return entry <= exit ? entry : engine::kInfinity;
}

}  // namespace

FloorForecast::FloorForecast(const engine::SceneObject& agent,
                             const std::vector<engine::Ref<engine::SceneObject>>& rooms, const Foresight* foresight)
    : _foresight(foresight) {
  const auto follower = agent.GetComponent<Ostrel::PlayerPathFollower>();
  for (int place = 0; place < kPlaces; ++place) {
    // Place n is where the agent stands after walking for n ticks, and place 0 is where it is now.
    // `IsNear` measures from place 0, so this comes before the threats are gathered.
    const float distance = follower->DistanceTravelled() + static_cast<float>(place) * kTick * follower->WalkingSpeed();
    _places[place] = follower->CurrentSimplePath()->GetPointAtDistance(distance, true);
  }

  const auto shooter = agent.GetComponent<Ostrel::GuyShooter>();
  // Needed before any laser is added, since `AddBeam` compares against this mask and casts rays
  // with it.
  _obstacles = shooter->AimingObstacles();
  _reach = shooter->Weapon->Range - kReachMargin;

  for (const auto& room : rooms) {
    // Covers come before the room's lasers, because `AddBeam` works out beam lengths at once from
    // the covers gathered so far.
    for (const auto& patrol : room->GetComponentsInChildren<Patrol>()) {
      const auto box = patrol->GetComponent<engine::BoxCollider>();
      if (box && IsNear(*box)) _covers.push_back({Expect(box->GetTransform()), box->Size() / 2.0f});
    }
    for (const auto& guy : room->GetComponentsInChildren<Ostrel::Guy>()) {
      if (IsNear(*guy) && !guy->IsDead() && !guy->IsOmaewa) AddTarget(*guy, shooter->Weapon->Damage);
    }
    for (const auto& laser : room->GetComponentsInChildren<Ostrel::Laser>()) {
      if (IsNear(*laser) && laser->Enabled()) AddBeam(*laser);
    }
    for (const auto& camera : room->GetComponentsInChildren<Ostrel::CamDetectionZone>()) {
      if (!IsNear(*camera)) continue;
      _patches.push_back({Expect(camera->GetTransform()), camera->GetComponent<engine::CapsuleCollider>()->Radius()});
    }
  }
}

bool FloorForecast::IsNear(const engine::Component& threat) const {
  // Distance along z alone: with the agent at z = 10, threats between -2 and 40 count. With a
  // foresight, a threat must also be known to it.
  const float ahead = threat.GetTransform().Position().z - _places[0].z;
  return ahead > -kNearBehind && ahead < kNearAhead && (!_foresight || _foresight->Knows(threat.GetTransform()));
}

FloorForecast::Track FloorForecast::Expect(const engine::Transform& transform) const {
  return _foresight ? _foresight->Expect(transform) : Foresee(transform);
}

FloorForecast::Track FloorForecast::Foresee(const engine::Transform& transform) {
  Track track;
  // Something without a patrol above it is expected to stay as it is for the whole track.
  track.fill({transform.Position(), transform.Forward()});
  const auto patrol = transform.GetComponentInParent<Patrol>();
  if (!patrol) return track;

  const engine::Transform& mover = patrol->GetTransform();
  // Kept in the mover's own frame, so that each future pose can turn and shift it: a part carried
  // by a patrol swings round with it.
  const Vec3 offset = mover.InverseTransformDirection(transform.Position() - mover.Position());
  const Vec3 forward = mover.InverseTransformDirection(transform.Forward());
  for (std::size_t tick = 0; tick < track.size(); ++tick) {
    const Patrol::Pose pose = patrol->PoseAfter(static_cast<float>(tick) * kTick);
    track[tick] = {pose.position + pose.rotation * offset, pose.rotation * forward};
  }
  return track;
}

void FloorForecast::AddTarget(Ostrel::Guy& guy, int damage) {
  // The sets have room for this many, so later ones are left out, as watchers too.
  if (_targets.size() == kMaxTargets) return;
  // Shots needed, rounded up: 5 lives at damage 2 take (5 + 2 - 1) / 2 = 3.
  Target& target = _targets.emplace_back(Target{guy, (guy.LifeCount() + damage - 1) / damage});
  target.isBoss = static_cast<bool>(guy.GetComponent<Ostrel::Boss>());
  if (guy.GetComponent<Ostrel::ExplosiveBarrel>()) {
    target.blastRadius = guy.GetComponentInChildren<engine::SphereCollider>()->Radius();
  }
  // Added for each target, armed or not, to keep both lists on the same index.
  Watcher& watcher = _watchers.emplace_back(Watcher{Expect(guy.GetTransform())});
  if (_foresight) watcher.otherwise = _foresight->Otherwise(guy.GetTransform());
  if (const auto shooter = guy.GetComponent<Ostrel::GuyShooter>(); shooter && shooter->Weapon) {
    // Widened by the agent's radius, since `Sees` measures to the agent's centre.
    watcher.range = shooter->Weapon->Range + kAgentRadius;
    // Half, because `Sees` measures the angle from straight ahead to one side: a cone of 90
    // degrees reaches 45.
    watcher.halfAngle = shooter->Weapon->Angle / 2;
  }
}

void FloorForecast::AddBeam(const Ostrel::Laser& laser) {
  Beam& beam = _beams.emplace_back(Beam{Expect(laser.GetTransform()), {}});
  // Beams are cut short just when the laser is stopped by exactly the obstacles that
  // `FreeDistance` casts against.
  const bool canBeBlocked = laser.Blockers() == _obstacles;
  for (int tick = 0; tick < std::ssize(beam.track); ++tick) {
    const auto& [position, forward] = beam.track[tick];
    // Below the floor the length stays 0, which `Clearance` takes as no beam at this tick.
    if (position.y < 0) continue;
    const float free = canBeBlocked ? FreeDistance(position, forward, kLongestBeam, tick) : engine::kInfinity;
    beam.length[tick] = free < kLongestBeam ? free : laser.UnblockedLength();
  }
}

float FloorForecast::FreeDistance(Vec3 from, Vec3 direction, float limit, int tick) const {
  // What moves is met where it will be, not where it is.
  auto hit = engine::Physics::Raycast(from, direction, limit, _obstacles);
  // A patrol's collider stands where it is now, so the ray goes on behind it, and the covers below
  // put it back at its place for this tick. Without covers nothing would replace it, and the hit
  // stands.
  while (hit && !_covers.empty() && hit->collider->GetComponent<Patrol>()) {
    hit = engine::Physics::Raycast(hit->point + direction * kIntoCollider, direction, limit, _obstacles);
  }
  // Measured from the first start, however often the ray was started again.
  float distance = hit ? glm::distance(from, hit->point) : engine::kInfinity;
  for (const MovingCover& cover : _covers) {
    const Stance& stance = cover.track[tick];
    // In the cover's own frame its box is centred on the origin and lined up with the axes, as
    // `EntryDistance` expects.
    const engine::Quat toLocal = glm::inverse(engine::LookRotation(stance.forward));
    distance =
        std::min(distance, EntryDistance(toLocal * (from - stance.position), toLocal * direction, cover.halfSize));
  }
  return distance;
}

bool FloorForecast::IsInSight(Vec3 from, Vec3 to, int tick) const {
  const Vec3 eye = from + engine::kUp * Ostrel::GuyShooter::kSightHeight;
  const float distance = glm::distance(from, to);
  // Rays stop at `distance`, but covers are measured beyond it too. The comparison lets a cover
  // behind the point pass, and infinity means that nothing is in the way.
  return FreeDistance(eye, engine::Normalized(to - from), distance, tick) > distance;
}

bool FloorForecast::Sees(const Watcher& watcher, int tick, Vec3 point, bool withMargin) const {
  // One possible track that sees the point is enough, so an uncertain watcher counts at its worst.
  return Sees(watcher, watcher.track[tick], tick, point, withMargin) ||
         std::ranges::any_of(watcher.otherwise,
                             [&](const Track& track) { return Sees(watcher, track[tick], tick, point, withMargin); });
}

bool FloorForecast::Sees(const Watcher& watcher, const Stance& stance, int tick, Vec3 point, bool withMargin) const {
  const float distance = glm::distance(point, stance.position);
  const float slack = withMargin ? kDistanceMargin : 0;
  // A range of 0 marks a watcher that cannot see at all, which no margin may change.
  if (watcher.range == 0 || distance > watcher.range + slack) return false;

  // The sideways slack as an angle, which grows as the watcher gets closer: 0.3 at a distance of 3
  // is about 5.7 degrees, and with the fixed 3 makes 8.7.
  const float angleSlack = withMargin ? kAngleMargin + std::atan2(slack, distance) * engine::kRadToDeg : 0;
  if (engine::Angle(stance.forward, point - stance.position) > watcher.halfAngle + angleSlack) return false;

  if (!withMargin) return IsInSight(stance.position, point, tick);
  // With a margin, a point just behind a corner counts as seen if a spot 0.3 to either side of it
  // is in view.
  const Vec3 aside = engine::Normalized(glm::cross(engine::kUp, point - stance.position)) * slack;
  return IsInSight(stance.position, point + aside, tick) || IsInSight(stance.position, point - aside, tick);
}

float FloorForecast::Clearance(int tick, Vec3 point) const {
  float clearance = engine::kInfinity;
  for (const Beam& beam : _beams) {
    if (beam.length[tick] == 0) continue;
    const Stance& stance = beam.track[tick];
    const Vec3 toPoint = OnFloor(point - stance.position);
    // Finds the nearest point of the beam: behind the laser that is its start, past the end its
    // tip.
    const float along = std::clamp(glm::dot(toPoint, stance.forward), 0.0f, beam.length[tick]);
    clearance = std::min(clearance, glm::distance(toPoint, stance.forward * along));
  }
  for (const Patch& patch : _patches) {
    // Measured to the edge of the patch, so it is negative inside.
    clearance = std::min(clearance, glm::length(OnFloor(point - patch.track[tick].position)) - patch.radius);
  }
  // From the agent's edge, not its centre. Half a unit from a beam leaves 0.15, which is not
  // caught but nearly caught; below 0 it is caught. With no hazards it stays infinite.
  return clearance - kAgentRadius;
}

// The near answers also look one tick to either side, so `tick` needs a neighbour in the tracks
// both before and after it.
FloorForecast::Prospect FloorForecast::At(int place, int tick) const {
  const Vec3 point = _places[place];
  Prospect prospect;
  for (std::size_t i = 0; i < _watchers.size(); ++i) {
    const Watcher& watcher = _watchers[i];
    prospect.seenBy[i] = Sees(watcher, tick, point, false);
    prospect.nearlySeenBy[i] =
        prospect.seenBy[i] || Sees(watcher, tick - 1, point, true) || Sees(watcher, tick + 1, point, true);
    const Vec3 position = watcher.track[tick].position;
    // Sight is cast from the agent towards the target here, the other way round from `Sees`.
    prospect.inReach[i] = glm::distance(point, position) < _reach && IsInSight(point, position, tick);
  }
  const float clearance = Clearance(tick, point);
  prospect.caught = clearance < 0;
  prospect.nearlyCaught =
      std::min({clearance, Clearance(tick - 1, point), Clearance(tick + 1, point)}) < kDistanceMargin;
  return prospect;
}

int FloorForecast::Pick(TargetSet candidates, int place, int tick) const {
  const auto rank = [&](int i) {
    // Pairs compare by their first part, so the negated priority puts the highest first, and
    // distance decides between equals. In a full tie the lower index stays.
    return std::pair(-_targets[i].guy->priority, glm::distance(_places[place], _watchers[i].track[tick].position));
  };
  // Stays -1 when there are no candidates.
  int best = -1;
  for (int i = 0; i < std::ssize(_targets); ++i) {
    if (candidates[i] && (best < 0 || rank(i) < rank(best))) best = i;
  }
  return best;
}

FloorForecast::TargetSet FloorForecast::Victims(int target, int tick) const {
  TargetSet victims;
  const Vec3 centre = _watchers[target].track[tick].position;
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    // The target is at distance 0 from itself, so it is among its own victims even with a radius
    // of 0.
    victims[i] = glm::distance(centre, _watchers[i].track[tick].position) <= _targets[target].blastRadius;
  }
  return victims;
}

}  // namespace drive
