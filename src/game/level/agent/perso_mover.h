#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Rigidbody;
}  // namespace engine

class BoolReference;

namespace Ostrel {

class PersoInput;

/// In joystick mode, drives the agent's body freely over the floor.
class PersoMover final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PersoMover>& type);

  bool IsLocked() const { return _isLocked; }
  void SetIsLocked(bool locked) { _isLocked = locked; }
  /// Puts the body back where it started, at rest.
  void Reset();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void FreeBody();
  void PlaceAtRest(engine::Vec3 position);

  engine::Ref<BoolReference> _abJoystick;
  float _speed = 2.0f;                              ///< Units a second at full power.
  engine::Ref<engine::SceneObject> _pathDisplayer;  ///< Shown only in path mode.
  engine::Ref<PersoInput> _persoInput;
  engine::Ref<engine::Rigidbody> _rigidBody;
  bool _isLocked = false;
  engine::Vec3 _spawnPosition{};
};

}  // namespace Ostrel
