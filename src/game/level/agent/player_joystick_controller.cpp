/*
 * Turns a finger's drag from a moving centre into a direction and a power for PersoInput. A finger
 * down sets the centre and the holding flag, each held event recomputes the drag, and a finger up
 * or Lock ends it through Release.
 */
#include "game/level/agent/player_joystick_controller.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/perso_input.h"
#include "game/level/utilities/math_utils.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel {

namespace {

// Both axes are divided by the width, so a drag of equal length counts the same in each direction.
engine::Vec2 InScreenWidths(const engine::Finger& finger) {
  return finger.position / static_cast<float>(engine::Screen::Width());
}

}  // namespace

void PlayerJoystickController::Describe(engine::TypeBuilder<PlayerJoystickController>& type) {
  type.Field("_abJoystick", &PlayerJoystickController::_abJoystick)
      .Field("_maxDragValue", &PlayerJoystickController::_maxDragValue)
      .Operation("Lock", &PlayerJoystickController::Lock)
      .Operation("Unlock", &PlayerJoystickController::Unlock);
}

void PlayerJoystickController::OnWake() { _persoInput = GetComponent<PersoInput>(); }

void PlayerJoystickController::OnStart() {
  engine::Input::OnFingerDown().Add(this, &PlayerJoystickController::OnFingerDown);
  engine::Input::OnFingerHeld().Add(this, &PlayerJoystickController::OnFingerHeld);
  engine::Input::OnFingerUp().Add(this, &PlayerJoystickController::OnFingerUp);
}

void PlayerJoystickController::Lock() {
  _isLocked = true;
  // Release does not check the lock, so a drag under way still ends here.
  Release();
}

void PlayerJoystickController::OnFingerDown(const engine::Finger& finger) {
  if (!_abJoystick->Value || _isLocked || finger.IsOverInterface()) return;
  _persoInput->SetIsHolding(true);
  _joystickCenter = InScreenWidths(finger);
}

void PlayerJoystickController::OnFingerHeld(const engine::Finger& finger) {
  if (!_abJoystick->Value || _isLocked) return;
  _joystickPosition = InScreenWidths(finger);
  Recompute();
}

void PlayerJoystickController::Release() {
  _persoInput->SetIsHolding(false);
  // With the position on the centre the drag is zero, so Recompute sends a zero direction.
  _joystickPosition = _joystickCenter;
  Recompute();
}

void PlayerJoystickController::Recompute() {
  const engine::Vec2 drag = _joystickPosition - _joystickCenter;
  const float distance = glm::length(drag);
  // Dividing by a zero distance would give NaN.
  const engine::Vec2 direction = distance > 0.0f ? drag / distance : engine::Vec2{};
  // The centre trails the finger at full radius. With a radius of 0.2, a centre at 0.5 and a
  // finger at 0.8, it moves to 0.6, so turning back takes effect without first crossing the extra
  // distance.
  if (distance > _maxDragValue) _joystickCenter = _joystickPosition - direction * _maxDragValue;
  _persoInput->SetJoystickDirection(direction);
  _persoInput->SetJoystickPower(Glisk::MathUtils::Transpose(distance, 0.0f, _maxDragValue, 0.0f, 1.0f));
}

}  // namespace Ostrel
