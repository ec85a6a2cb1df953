/*
 * Moves the agent's body by the joystick, one physics step at a time, and clears its velocities
 * after each move. While joystick mode is off, a step only shows the path display and leaves the
 * body alone.
 */
#include "game/level/agent/perso_mover.h"

#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/agent/perso_input.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel {

void PersoMover::Describe(engine::TypeBuilder<PersoMover>& type) {
  type.Field("_abJoystick", &PersoMover::_abJoystick)
      .Field("_speed", &PersoMover::_speed)
      .Field("_pathDisplayer", &PersoMover::_pathDisplayer)
      .Operation("Reset", &PersoMover::Reset);
}

void PersoMover::OnWake() {
  _persoInput = GetComponent<PersoInput>();
  _rigidBody = GetComponent<engine::Rigidbody>();
  if (_rigidBody) return;
  // Only a body added here is freed at once; an existing one keeps its settings until the first
  // step in joystick mode.
  _rigidBody = Owner().AddComponent<engine::Rigidbody>();
  FreeBody();
}

void PersoMover::OnStart() { _spawnPosition = GetTransform().Position(); }

void PersoMover::OnPhysicsStep() {
  if (_pathDisplayer) _pathDisplayer->SetActive(!_abJoystick->Value);
  if (!_abJoystick->Value) return;

  FreeBody();
  // At full power, with a speed of 2 and a step of 0.02 seconds, this gives 0.04 units.
  const engine::Vec2 move =
      _persoInput->JoystickDirection() * _persoInput->JoystickPower() * _speed * engine::Time::FixedStep();
  PlaceAtRest(GetTransform().Position() + engine::Vec3(move.x, 0.0f, move.y));
}

void PersoMover::Reset() { PlaceAtRest(_spawnPosition); }

void PersoMover::FreeBody() {
  _rigidBody->SetUseGravity(true);
  _rigidBody->SetKinematic(false);
}

void PersoMover::PlaceAtRest(engine::Vec3 position) {
  _rigidBody->MovePosition(position);
  _rigidBody->SetVelocity({});
  _rigidBody->SetAngularVelocity({});
}

}  // namespace Ostrel
