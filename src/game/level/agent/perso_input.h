#pragma once

#include "engine/base/event.h"
#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace Ostrel {

/// The agent's input hub: whether it is being walked, and the state of the virtual joystick.
class PersoInput final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PersoInput>& type);

  bool IsHolding() const { return _isHolding; }
  /// A change is announced before it is stored.
  void SetIsHolding(bool holding);

  /// A unit vector, or zero.
  engine::Vec2 JoystickDirection() const { return _joystickDirection; }
  void SetJoystickDirection(engine::Vec2 direction) { _joystickDirection = direction; }
  /// 0 at rest, 1 at the full drag radius, more while the finger outruns it.
  float JoystickPower() const { return _joystickPower; }
  void SetJoystickPower(float power) { _joystickPower = power; }
  /// +1 or -1: which way the finger last slid, up or down.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  void Fire();

  engine::Event<> OnRelease;
  engine::Event<> OnStartHold;
  engine::Event<> OnFire;

 private:
  bool _isHolding = false;
  engine::Vec2 _joystickDirection{};
  float _joystickPower = 0.0f;
  float _speed = 0.0f;
};

}  // namespace Ostrel
