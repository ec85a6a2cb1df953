#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class SceneObject;
}  // namespace engine

class BoolReference;

/// Shows which of the two control modes was on at its start, and flips the mode.
class AbTestChangerTemp final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AbTestChangerTemp>& type);

  void SwitchControl();

 private:
  void OnStart() override;

  engine::Ref<BoolReference> _abJoystick;
  engine::Ref<engine::SceneObject> _trueButton;
  engine::Ref<engine::SceneObject> _falseButton;
};
