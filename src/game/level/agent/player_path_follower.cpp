/*
 * Moves the agent by distance along a path: each physics step eases the speed towards walking
 * speed or zero, adds it to the distance travelled and places the body at that point. Setting
 * another path keeps the distance, so starting it from the beginning also takes a call to Reset.
 */
#include "game/level/agent/player_path_follower.h"

#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/perso_input.h"
#include "game/level/paths/simple_path.h"

namespace Ostrel {

namespace {

constexpr float kSpeedSmoothTime = 0.003f;

}  // namespace

void PlayerPathFollower::Describe(engine::TypeBuilder<PlayerPathFollower>& type) {
  type.Field("_speed", &PlayerPathFollower::_speed)
      .Field("_distanceTravelled", &PlayerPathFollower::_distanceTravelled)
      .Field("currentSimpleSimplePath", &PlayerPathFollower::currentSimpleSimplePath)
      .Operation("Reset", &PlayerPathFollower::Reset);
}

void PlayerPathFollower::OnWake() {
  persoInput = GetComponent<PersoInput>();
  _rigidbody = GetComponent<engine::Rigidbody>();
}

void PlayerPathFollower::OnPhysicsStep() {
  // Repeated on every step, so a change made elsewhere lasts only until the next one.
  _rigidbody->SetKinematic(true);
  _rigidbody->SetUseGravity(false);
  if (!currentSimpleSimplePath) {
    engine::Log::Warning("Player Path Follower have not Simple Path reference");
    return;
  }

  const float step = engine::Time::FixedStep();
  const float targetSpeed = persoInput->IsHolding() ? _speed : 0.0f;
  _currentSpeed = engine::SmoothDamp(_currentSpeed, targetSpeed, _speedVelocity, kSpeedSmoothTime, step);
  // At a speed of 10 and a step of 0.02 s this adds 0.2 units.
  _distanceTravelled += _currentSpeed * step;
  _rigidbody->MovePosition(currentSimpleSimplePath->GetPointAtDistance(_distanceTravelled, true));
}

}  // namespace Ostrel
