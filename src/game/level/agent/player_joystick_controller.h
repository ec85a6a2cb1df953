#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
struct Finger;
}  // namespace engine

class BoolReference;

namespace Ostrel {

class PersoInput;

/// In joystick mode, turns a drag into the agent's joystick direction and power.
class PlayerJoystickController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerJoystickController>& type);

  bool IsLocked() const { return _isLocked; }
  void SetIsLocked(bool locked) { _isLocked = locked; }
  void Lock();
  void Unlock() { _isLocked = false; }

 private:
  void OnWake() override;
  void OnStart() override;

  void OnFingerDown(const engine::Finger& finger);
  void OnFingerHeld(const engine::Finger& finger);
  void OnFingerUp(const engine::Finger&) { Release(); }
  void Release();
  void Recompute();

  engine::Ref<BoolReference> _abJoystick;
  float _maxDragValue = 0.2f;  ///< Full drag radius. This and the two positions are in screen widths.
  engine::Ref<PersoInput> _persoInput;
  engine::Vec2 _joystickCenter{};
  engine::Vec2 _joystickPosition{};
  bool _isLocked = false;
};

}  // namespace Ostrel
