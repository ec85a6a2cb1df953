/*
 * Keeps a body's settings and pending motion, and enrols it with the dynamics only while it is
 * enabled and not kinematic. Velocity setters store a value and raise `_disturbed`, whereas moves
 * wait in two optionals until `ApplyMove` writes them to the transform. `RejoinDynamics` may be
 * called after any change of state, as it acts only when `_simulated` would differ.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::_mass)
      .Field("drag", &Rigidbody::_drag)
      .Field("angularDrag", &Rigidbody::_angularDrag)
      .Field("isKinematic", &Rigidbody::_isKinematic)
      .Field("useGravity", &Rigidbody::_useGravity)
      .Field("detectCollisions", &Rigidbody::_detectCollisions);
}

void Rigidbody::SetKinematic(bool kinematic) {
  _isKinematic = kinematic;
  // Written directly, since the velocity setters return early once `_isKinematic` is set.
  if (kinematic) _velocity = _angularVelocity = Vec3(0);
  RejoinDynamics();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (std::exchange(_useGravity, useGravity) != useGravity) _disturbed = true;
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (std::exchange(_detectCollisions, detect) != detect) RejoinColliders();
}

void Rigidbody::MovePosition(Vec3 position) {
  // Has to come before the assignment: `QueueMove` enlists the body only while both optionals are
  // empty, so a rotation set after a position does not enlist it twice.
  QueueMove();
  _nextPosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
  QueueMove();
  _nextRotation = rotation;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (_isKinematic) return;
  _velocity = velocity;
  _disturbed = true;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (_isKinematic) return;
  _angularVelocity = velocity;
  _disturbed = true;
}

void Rigidbody::AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse / Mass()); }

void Rigidbody::OnEnable() {
  _inScene = true;
  RejoinColliders();
  RejoinDynamics();
}

void Rigidbody::OnDisable() {
  _inScene = false;
  RejoinDynamics();
}

void Rigidbody::RejoinColliders() {
  for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->Rejoin();
}

void Rigidbody::RejoinDynamics() {
  const bool simulated = _inScene && !_isKinematic;
  if (std::exchange(_simulated, simulated) == simulated) return;
  physics::Dynamics& dynamics = Global<physics::PhysicsWorld>().GetDynamics();
  simulated ? dynamics.Add(*this) : dynamics.Remove(*this);
}

void Rigidbody::QueueMove() {
  if (!_nextPosition && !_nextRotation) Global<physics::PhysicsWorld>().QueueMove(*this);
}

void Rigidbody::ApplyMove() {
  Transform& transform = GetTransform();
  if (_nextPosition && *_nextPosition != transform.Position()) transform.SetPosition(*_nextPosition);
  if (_nextRotation && *_nextRotation != transform.Rotation()) transform.SetRotation(*_nextRotation);
  // Emptied so that the next move enlists the body again.
  _nextPosition.reset();
  _nextRotation.reset();
}

// Keeps the division in `AddImpulse` finite: a mass of 0 counts as 0.001, so an impulse of 1 adds
// 1000 to the velocity.
float Rigidbody::Mass() const {
  constexpr float kLightest = 1e-3f;
  return std::max(_mass, kLightest);
}

}  // namespace engine
