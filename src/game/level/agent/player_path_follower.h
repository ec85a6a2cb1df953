#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace Ostrel {

class PersoInput;
class SimplePath;

/// Carries the agent along the floor's chain of paths while it is being walked. The rig does the turning.
class PlayerPathFollower final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerPathFollower>& type);

  engine::Ref<SimplePath> CurrentSimplePath() const { return currentSimpleSimplePath; }
  void SetCurrentSimplePath(engine::Ref<SimplePath> path) { currentSimpleSimplePath = path; }
  void SetCurrentPath(engine::Ref<SimplePath> path) { SetCurrentSimplePath(path); }

  /// From the start of the current path. It goes on growing while the agent is held against the end of the chain.
  float DistanceTravelled() const { return _distanceTravelled; }
  void Reset() { _distanceTravelled = 0.0f; }
  /// Units a second.
  float WalkingSpeed() const { return _speed; }

  bool FollowRotation() const { return _followRotation; }
  void SetFollowRotation(bool follow) { _followRotation = follow; }

 private:
  void OnWake() override;
  void OnPhysicsStep() override;

  /// Speed kept through an elevator ride would nudge the agent, and turn it round, on arrival.
  void OnDisable() override { _currentSpeed = _speedVelocity = 0.0f; }

  float _speed = 10.0f;
  bool _followRotation = false;
  engine::Ref<PersoInput> persoInput;
  engine::Ref<engine::Rigidbody> _rigidbody;
  float _currentSpeed = 0.0f;
  float _speedVelocity = 0.0f;  ///< Smooth-damp state.
  float _distanceTravelled = 0.0f;
  engine::Ref<SimplePath> currentSimpleSimplePath;
};

}  // namespace Ostrel
