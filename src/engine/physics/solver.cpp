#include "engine/physics/solver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/physics/collider_set.h"

namespace engine::physics {
namespace {

constexpr float kFriction = 0.8f;
constexpr float kBoxMargin = 0.01f;
/// Thin limbs of their true inertia whirl and tear at their joints.
constexpr float kInertiaBoost = 3;
/// A joint is limited by Euler angles, and these lock up as the middle one nears 90 degrees. Bullet's cone joint has no
/// such bound, but a limb that lies against its limits twitches for ever.
constexpr float kWidestMiddleAngle = 60;
/// Torque for each unit of a limb's mass: far too little to hold it up, but enough to end its swaying.
constexpr float kJointFriction = 0.25f;
/// Radians a second. A round limb may rock faster than Bullet's default allows, and keep its whole body awake.
constexpr float kRestingSpin = 2.5f;
/// Contacts past this many go on the heap; the default would set aside megabytes.
constexpr int kPooledContacts = 256;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// A joint's frame in its limb. Bullet twists about the frame's X axis, which so has to run along the limb; of the two
/// swings, the last (Z) may be wide and the middle (Y) may not, so the wide one bends the limb forward and back.
Quat AlongLimb(Vec3 length) {
  const Vec3 along = length == Vec3(0) ? kUp : Normalized(length);
  Vec3 side = kForward - along * glm::dot(kForward, along);
  if (glm::length(side) < 1e-3f) side = kUp - along * glm::dot(kUp, along);
  side = Normalized(side);
  return glm::quat_cast(glm::mat3(along, side, glm::cross(along, side)));
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
  if (volume.IsRound()) return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.halfSize.y);
  auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(volume.halfSize, 2 * kBoxMargin)));
  box->setMargin(kBoxMargin);
  return box;
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

}  // namespace

struct Solver::Solid {
  btDynamicsWorld& world;
  const Collider& collider;
  const void* family;
  btTransform centerOfMass = btTransform::getIdentity();  ///< From the origin; Bullet's bodies are centred on it.
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  btCompoundShape shape{false};
  std::unique_ptr<btRigidBody> body;
};

struct Solver::Link {
  btDynamicsWorld& world;
  btGeneric6DofSpring2Constraint constraint;
};

struct Solver::World final : btOverlapFilterCallback {
  World() {
    dynamics.getPairCache()->setOverlapFilterCallback(this);
    dynamics.setForceUpdateAllAabbs(false);
    // The broad phase's own order depends on addresses, which differ from run to run.
    dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
  }

  static const Solid& SolidOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const Solid*>(static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
  }

  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Solid &a = SolidOf(*first), &b = SolidOf(*second);
    if (a.body->isStaticObject() && b.body->isStaticObject()) return false;
    return a.family != b.family && MayTouch(a.collider, b.collider);
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadPhase;
  btSequentialImpulseConstraintSolver impulses;
  btRigidBody ground{0, nullptr, nullptr};  ///< What a link without a holder hangs from.
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadPhase, &impulses, &configuration};
};

void Solver::Remover::operator()(Solid* solid) const {
  solid->world.removeRigidBody(solid->body.get());
  delete solid;
}

void Solver::Remover::operator()(Link* link) const {
  link->world.removeConstraint(&link->constraint);
  delete link;
}

Solver::Solver() : _world(std::make_unique<World>()) {}
Solver::~Solver() = default;

Solver::SolidPtr Solver::AddSolid(const SolidSetup& setup) {
  SolidPtr solid(new Solid{_world->dynamics, *setup.collider, setup.family});
  Vec3 center(0);
  for (const Volume& volume : setup.volumes) center += volume.center / static_cast<float>(setup.volumes.size());
  const btTransform frame = ToBullet(center, setup.pose.rotation);
  solid->centerOfMass = ToBullet(setup.pose.position, setup.pose.rotation).inverseTimes(frame);
  for (const Volume& volume : setup.volumes) {
    solid->shape.addChildShape(frame.inverseTimes(ToBullet(volume.center, glm::quat_cast(volume.axes))),
                               solid->parts.emplace_back(MakeShape(volume)).get());
  }

  btVector3 inertia(0, 0, 0);
  solid->shape.calculateLocalInertia(setup.mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(setup.mass, nullptr, &solid->shape, inertia * kInertiaBoost);
  info.m_startWorldTransform = frame;
  info.m_friction = kFriction;
  info.m_angularSleepingThreshold = kRestingSpin;
  solid->body = std::make_unique<btRigidBody>(info);
  solid->body->setUserPointer(solid.get());
  _world->dynamics.addRigidBody(solid->body.get());
  return solid;
}

Solver::LinkPtr Solver::AddLink(Solid& limb, Solid* holder, const LinkSetup& setup) {
  btRigidBody& other = holder ? *holder->body : _world->ground;
  const Vec3 length = FromBullet(limb.centerOfMass.getOrigin());
  const btTransform inLimb = ToBullet(-length, AlongLimb(length));
  // Where the holder would have the limb if it hung relaxed from the same point.
  const btTransform origin = limb.body->getWorldTransform() * limb.centerOfMass.inverse();
  const btTransform atRest = ToBullet(FromBullet(origin.getOrigin()), setup.relaxed) * limb.centerOfMass;
  const btTransform inOther = other.getWorldTransform().inverseTimes(atRest * inLimb);
  LinkPtr link(new Link{_world->dynamics, {other, *limb.body, inOther, inLimb}});

  // The limits reach as far as the present pose, so that the limb is not snapped back into them.
  btGeneric6DofSpring2Constraint& constraint = link->constraint;
  constraint.calculateTransforms();
  const Vec3 limits = Vec3(setup.twist, std::min(setup.swing, kWidestMiddleAngle), setup.swing) * kDegToRad;
  Vec3 lower = -limits, upper = limits;
  for (int axis = 0; axis < 3; ++axis) {
    const float reach = axis == 1 ? kWidestMiddleAngle * kDegToRad : kPi;
    const float angle = std::clamp(constraint.getAngle(axis), -reach, reach);
    lower[axis] = std::min(lower[axis], angle);
    upper[axis] = std::max(upper[axis], angle);
  }
  constraint.setAngularLowerLimit(ToBullet(lower));
  constraint.setAngularUpperLimit(ToBullet(upper));
  for (int axis = 0; axis < 3; ++axis) {
    btRotationalLimitMotor2& brake = *link->constraint.getRotationalLimitMotor(axis);
    brake.m_enableMotor = true;
    brake.m_maxMotorForce = kJointFriction * limb.body->getMass();
    if (setup.tone <= 0) continue;
    constraint.enableSpring(3 + axis, true);
    constraint.setStiffness(3 + axis, setup.tone * limb.body->getMass());
    constraint.setEquilibriumPoint(3 + axis, 0);
  }
  _world->dynamics.addConstraint(&link->constraint);
  return link;
}

void Solver::Place(Solid& solid, Pose pose) {
  solid.body->setCenterOfMassTransform(ToBullet(pose.position, pose.rotation) * solid.centerOfMass);
  _world->dynamics.updateSingleAabb(solid.body.get());
}

void Solver::Drive(Solid& solid, Motion motion, Vec3 gravity, float drag, float angularDrag) {
  solid.body->setLinearVelocity(ToBullet(motion.velocity));
  solid.body->setAngularVelocity(ToBullet(motion.angularVelocity));
  solid.body->setGravity(ToBullet(gravity));
  solid.body->setDamping(1 - std::exp(-drag), 1 - std::exp(-angularDrag));
  solid.body->activate();
}

Solver::Pose Solver::PoseOf(const Solid& solid) {
  const btTransform frame = solid.body->getWorldTransform() * solid.centerOfMass.inverse();
  const btQuaternion q = frame.getRotation();
  return {FromBullet(frame.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

Solver::Motion Solver::MotionOf(const Solid& solid) {
  return {FromBullet(solid.body->getLinearVelocity()), FromBullet(solid.body->getAngularVelocity())};
}

Extents Solver::ExtentsOf(const Solid& solid) {
  btVector3 min, max;
  solid.body->getAabb(min, max);
  return {FromBullet(min), FromBullet(max)};
}

bool Solver::IsAwake(const Solid& solid) { return solid.body->isActive(); }

void Solver::Wake(Solid& solid) { solid.body->activate(); }

void Solver::Step(float seconds) { _world->dynamics.stepSimulation(seconds, 0); }

}  // namespace engine::physics
