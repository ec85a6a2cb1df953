#pragma once

#include "engine/scene/behaviour.h"

namespace Corvana::Tools::UI {

/// Spins its object at a constant speed.
class UIRotator final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<UIRotator>& type) { type.Field("rotationSpeed", &UIRotator::rotationSpeed); }

  engine::Vec3 rotationSpeed{0, 0, 180};  ///< Euler degrees in a second of game time.

 private:
  void OnUpdate() override {
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + rotationSpeed * engine::Time::Delta());
  }
};

}  // namespace Corvana::Tools::UI
