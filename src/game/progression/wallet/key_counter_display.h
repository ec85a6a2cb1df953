#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Ostrel::UI {
class CheckPin;
}  // namespace Ostrel::UI

/// A row of pins, one for each key of a building.
class KeyCounterDisplay final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<KeyCounterDisplay>& type);

  void SetValue(int keys);

 private:
  void OnWake() override;

  std::vector<engine::Ref<Ostrel::UI::CheckPin>> _keyCheckPins;
  engine::Ref<engine::Animator> _animator;
};
