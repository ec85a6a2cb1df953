#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {

namespace physics {
class Dynamics;
class PhysicsWorld;
}  // namespace physics

/// Makes the colliders on its object, and those below it that have no nearer body, move as one. A kinematic body goes
/// where it is put and costs nothing while it rests; any other falls, bumps and takes impulses.
///
/// Bodies under one topmost body never collide with each other, so the limbs of a ragdoll may overlap, and lie inside
/// their character's capsule.
class Rigidbody final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Rigidbody>& type);

  void SetKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);

  /// When false, its colliders are out of the world: no query, trigger or body finds them.
  bool DetectCollisions() const { return _detectCollisions; }
  void SetDetectCollisions(bool detect);

  Vec3 Position() const { return GetTransform().Position(); }

  /// Both take effect in the coming physics step. Triggers on the way notice a move of up to a stride; a longer one is
  /// a jump.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  /// Units a second.
  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);

  /// Radians a second about the vector.
  void SetAngularVelocity(Vec3 velocity);

  /// Changes the velocity by `impulse` over the mass. A kinematic body ignores it.
  void AddImpulse(Vec3 impulse);

 private:
  friend class physics::Dynamics;
  friend class physics::PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void RejoinColliders();
  void RejoinDynamics();
  void QueueMove();
  void ApplyMove();
  float Mass() const;

  float _mass = 1;
  float _drag = 0;  ///< Velocities die away at these rates, per second.
  float _angularDrag = 0.05f;
  bool _isKinematic = false;
  bool _useGravity = true;
  bool _detectCollisions = true;

  bool _inScene = false;
  bool _simulated = false;
  bool _disturbed = false;  ///< Its motion was set from outside since the last step.
  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};
  std::optional<Vec3> _nextPosition;
  std::optional<Quat> _nextRotation;
};

}  // namespace engine
