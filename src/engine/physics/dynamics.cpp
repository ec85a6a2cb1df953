/*
 * Moves the rigidbodies through a physics step: those with solid colliders through the solver, the
 * others by plain integration. Step builds missing solids, takes in changes made from outside,
 * follows obstacles, ties links, and solves if any solid is awake. Solve then writes velocities
 * and poses back to the scene. When a body's colliders change, it is only dismantled, and the next
 * Step builds it again.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {
namespace {

/// A faster body gets shorter steps, up to a limit, so that it does not pass through walls.
constexpr float kLongestMove = 0.15f;
constexpr float kMostSubsteps = 8;
/// How far past its own path a body looks for obstacles: joints and knocks throw it about within a step.
constexpr float kLookAround = 0.5f;
/// What rounding may do to a pose or a size on its way through the transforms.
constexpr float kRounding = 1e-3f;
/// How near an obstacle a body may lie and still rest on it.
constexpr float kTouching = 0.05f;

Solver::Pose PoseOf(const Component& component) {
  return {component.GetTransform().Position(), component.GetTransform().Rotation()};
}

Solver::Pose PoseOf(const Volume& volume) { return {volume.center, glm::quat_cast(volume.axes)}; }

// The vector part of the relative rotation has the length of the sine of half the angle, so the
// limit is about 0.002 radians, and q and -q count as the same.
bool IsSame(const Solver::Pose& a, const Solver::Pose& b) {
  const Quat turn = glm::conjugate(a.rotation) * b.rotation;
  return glm::distance(a.position, b.position) < kRounding && glm::length(Vec3(turn.x, turn.y, turn.z)) < kRounding;
}

// The search starts at the parent, since from the component's own object it could find the body
// that it started from, and FamilyOf would never end.
Ref<Rigidbody> BodyAbove(const Component& component) {
  const Transform* parent = component.GetTransform().Parent();
  return parent ? parent->GetComponentInParent<Rigidbody>() : nullptr;
}

// The outermost body above the collider, or the collider itself when it has none, so all bodies of
// one hierarchy share a family. The pointer serves as an identity only.
const void* FamilyOf(const Collider& collider) {
  const void* family = &collider;
  for (Ref<Rigidbody> body = collider.Body(); body; body = BodyAbove(*body)) family = body.Get();
  return family;
}

Vec3 GravityOn(const Rigidbody& body) { return body.UseGravity() ? Physics::kGravity : Vec3(0); }

}  // namespace

Dynamics::~Dynamics() {
  // A link can join the solids of two bodies, so every link goes before the first solid does.
  for (Body& body : _bodies) body.link.reset();
}

void Dynamics::Add(Rigidbody& rigidbody) {
  int depth = 0;
  for (const Transform* above = rigidbody.GetTransform().Parent(); above; above = above->Parent()) ++depth;
  // Keeps parents before their children: Solve writes world poses in this order, and writing a
  // parent later would carry its children away from theirs. With depths 0, 1, 1, 2, a new 1 goes
  // in before the 2.
  const auto place = std::find_if(_bodies.begin(), _bodies.end(), [&](const Body& body) { return body.depth > depth; });
  _bodies.insert(place, {&rigidbody, depth});
}

void Dynamics::Remove(const Rigidbody& rigidbody) {
  Body* body = Find(&rigidbody);
  Dismantle(*body);
  _bodies.erase(_bodies.begin() + (body - _bodies.data()));
}

void Dynamics::OnColliderAdded(const Proxy& proxy) {
  if (Body* body = Find(proxy.collider.Body().Get())) Dismantle(*body);
}

void Dynamics::OnColliderRemoved(const Proxy& proxy) {
  DropObstacle(proxy);
  for (Body& body : _bodies) {
    // Looks for the proxy itself, because the collider may already name another body.
    if (std::find(body.parts.begin(), body.parts.end(), &proxy) != body.parts.end()) Dismantle(body);
  }
}

void Dynamics::Step(float seconds) {
  for (Body& body : _bodies) {
    if (!body.built) Build(body);
    if (body.solid) TakeOutsideChanges(body);
  }
  // Comes before the check for awake bodies, since an obstacle that moved can wake those around
  // it.
  FollowObstacles();
  bool anyAwake = false;
  for (Body& body : _bodies) {
    if (!body.solid) {
      Fly(*body.rigidbody, seconds);
      continue;
    }
    if (!body.linked) Link(body);
    anyAwake = anyAwake || Solver::IsAwake(*body.solid);
  }
  if (anyAwake) Solve(seconds);
}

Dynamics::Body* Dynamics::Find(const Rigidbody* rigidbody) {
  const auto found =
      std::find_if(_bodies.begin(), _bodies.end(), [&](auto& body) { return body.rigidbody == rigidbody; });
  return found == _bodies.end() ? nullptr : &*found;
}

void Dynamics::Build(Body& body) {
  body.built = true;
  std::vector<Volume>& volumes = _volumes;
  volumes.clear();
  _colliders.ForEachIn({Vec3(-kInfinity), Vec3(kInfinity)}, LayerMask::All(), [&](const Proxy& proxy) {
    if (proxy.collider.IsTrigger() || proxy.collider.Body() != body.rigidbody) return;
    // Until now the collider may have stood in the solver as an obstacle, and it must not be there
    // twice.
    DropObstacle(proxy);
    body.parts.push_back(&proxy);
    volumes.push_back(proxy.volume);
  });
  // The body stays marked as built but has no solid, so Step lets it fly and does not search again
  // until a collider is added.
  if (volumes.empty()) return;
  if (!_solver) _solver = std::make_unique<Solver>();
  const Collider& collider = body.parts.front()->collider;
  body.pose = PoseOf(*body.rigidbody);
  body.solid = _solver->AddSolid({volumes, body.pose, body.rigidbody->Mass(), &collider, FamilyOf(collider)});
  // Makes TakeOutsideChanges, which follows in the same pass, hand velocity, gravity and drag to
  // the new solid.
  body.rigidbody->_disturbed = true;
}

void Dynamics::Dismantle(Body& body) {
  for (Body& other : _bodies) {
    // Picks the body itself and those whose links hang from its solid. Without the test for a
    // solid, a body that has none would match every other with a null holder.
    if (&other != &body && (!body.solid || other.holder != body.solid.get())) continue;
    other.link.reset();
    other.holder = nullptr;
    other.linked = false;
  }
  body.solid.reset();
  body.parts.clear();
  body.built = false;
}

void Dynamics::Link(Body& body) {
  body.linked = true;
  const Ref<Joint> joint = body.rigidbody->GetComponent<Joint>();
  if (!joint) return;
  const Body* above = Find(BodyAbove(*joint).Get());
  Solver::Solid* holder = above ? above->solid.get() : nullptr;
  const Transform* parent = body.rigidbody->GetTransform().Parent();
  const Quat relaxed = (parent ? parent->Rotation() : kNoRotation) * Euler(joint->rest);
  body.link = _solver->AddLink(*body.solid, holder, {relaxed, joint->swing, joint->twist, joint->tone});
  body.holder = holder;
}

void Dynamics::TakeOutsideChanges(Body& body) {
  Rigidbody& rigidbody = *body.rigidbody;
  // The pose kept here is the one last exchanged with the solver, so a difference beyond rounding
  // means that the transform was moved from elsewhere, perhaps through a parent.
  if (const Solver::Pose pose = PoseOf(rigidbody); !IsSame(pose, body.pose)) {
    body.pose = pose;
    _solver->Place(*body.solid, pose);
    rigidbody._disturbed = true;
  }
  if (!std::exchange(rigidbody._disturbed, false)) return;
  Solver::Drive(*body.solid, {rigidbody._velocity, rigidbody._angularVelocity}, GravityOn(rigidbody), rigidbody._drag,
                rigidbody._angularDrag);
}

void Dynamics::Fly(Rigidbody& rigidbody, float seconds) {
  Transform& transform = rigidbody.GetTransform();
  Vec3 &velocity = rigidbody._velocity, &spin = rigidbody._angularVelocity;
  // Exponential drag cannot reverse the velocity, however long the step: a drag of 1 over 0.02
  // seconds keeps about 98 percent.
  velocity = (velocity + GravityOn(rigidbody) * seconds) * std::exp(-rigidbody._drag * seconds);
  spin *= std::exp(-rigidbody._angularDrag * seconds);
  if (velocity != Vec3(0)) transform.SetPosition(transform.Position() + velocity * seconds);
  if (spin != Vec3(0)) {
    // The length of the spin is its speed in radians per second and its direction is the axis.
    // Multiplying from the left turns the body about world axes.
    transform.SetRotation(AngleAxis(glm::length(spin) * kRadToDeg * seconds, spin) * transform.Rotation());
  }
}

void Dynamics::Solve(float seconds) {
  float longestMove = 0;
  for (const Body& body : _bodies) {
    if (!body.solid || !Solver::IsAwake(*body.solid)) continue;
    const float move = glm::length(body.rigidbody->_velocity) * seconds;
    const Extents extents = Solver::ExtentsOf(*body.solid);
    AddObstaclesIn(Extents::OfSegment(extents.min, extents.max, move + kLookAround));
    longestMove = std::max(longestMove, move);
  }

  // A longest move of 0.4 gives 3 substeps. One of 3 would need 20 but gets 8, each covering
  // 0.375.
  const float substeps = std::clamp(std::ceil(longestMove / kLongestMove), 1.0f, kMostSubsteps);
  for (int i = 0; i < static_cast<int>(substeps); ++i) _solver->Step(seconds / substeps);

  for (Body& body : _bodies) {
    if (!body.solid) continue;
    Rigidbody& rigidbody = *body.rigidbody;
    const Solver::Motion motion = Solver::MotionOf(*body.solid);
    rigidbody._velocity = motion.velocity;
    rigidbody._angularVelocity = motion.angularVelocity;
    body.pose = Solver::PoseOf(*body.solid);
    // Leaving a sleeping body's transform alone spares its colliders a refresh at every step. One
    // that has just fallen asleep is still written if its pose differs.
    if (!Solver::IsAwake(*body.solid) && IsSame(body.pose, PoseOf(rigidbody))) continue;
    rigidbody.GetTransform().SetPosition(body.pose.position);
    rigidbody.GetTransform().SetRotation(body.pose.rotation);
  }
}

void Dynamics::FollowObstacles() {
  if (_obstacles.empty()) return;
  _colliders.Refresh();
  // One that changed its shape is dropped, and made anew if it is still near a body. Whatever lay on it or against it,
  // asleep, would otherwise stay where it was, in the air.
  std::erase_if(_obstacles, [this](const Obstacle& obstacle) {
    // Only the size matters here, as a moved or turned obstacle keeps its solid and is placed
    // again below.
    const Volume &was = obstacle.volume, &is = obstacle.proxy->volume;
    if (glm::distance(was.halfSize, is.halfSize) + std::abs(was.radius - is.radius) <= kRounding) return false;
    WakeBodiesIn(Solver::ExtentsOf(*obstacle.solid));
    return true;
  });
  for (Obstacle& obstacle : _obstacles) {
    if (std::exchange(obstacle.revision, obstacle.proxy->revision) == obstacle.proxy->revision) continue;
    // Bodies are woken at the old place, where they may lose their support, and after the move at
    // the new one, where they may be in the way.
    WakeBodiesIn(Solver::ExtentsOf(*obstacle.solid));
    _solver->Place(*obstacle.solid, PoseOf(obstacle.proxy->volume));
    WakeBodiesIn(Solver::ExtentsOf(*obstacle.solid));
  }
}

void Dynamics::WakeBodiesIn(Extents extents) {
  extents = {extents.min - kTouching, extents.max + kTouching};
  for (Body& body : _bodies) {
    if (body.solid && !Solver::IsAwake(*body.solid) && Solver::ExtentsOf(*body.solid).Overlaps(extents)) {
      Solver::Wake(*body.solid);
    }
  }
}

void Dynamics::AddObstaclesIn(Extents extents) {
  _colliders.ForEachIn(extents, LayerMask::All(), [&](const Proxy& proxy) {
    const Collider& collider = proxy.collider;
    if (collider.IsTrigger() || (collider.Body() && collider.Body()->_simulated)) return;
    if (std::any_of(_obstacles.begin(), _obstacles.end(), [&](auto& known) { return known.proxy == &proxy; })) return;
    const Solver::SolidSetup setup{{&proxy.volume, 1}, PoseOf(proxy.volume), 0, &collider, FamilyOf(collider)};
    // The revision tells FollowObstacles when to place the solid again, and the copied volume
    // tells it whether the size has changed.
    _obstacles.push_back({&proxy, proxy.revision, proxy.volume, _solver->AddSolid(setup)});
  });
}

void Dynamics::DropObstacle(const Proxy& proxy) {
  // Stops when the proxy was no obstacle, so that the other bodies are not disturbed for nothing.
  if (std::erase_if(_obstacles, [&](const Obstacle& obstacle) { return obstacle.proxy == &proxy; }) == 0) return;
  // Something may be asleep on it.
  for (Body& body : _bodies) body.rigidbody->_disturbed = true;
}

}  // namespace engine::physics
