#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace Ostrel {

/// The agent's pin on the floor strip. It glides up to its target and drops to a lower one at once.
class GuyUiPins final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<GuyUiPins>& type);

  void SetLocalPosition(engine::Vec3 position) { _targetPosition = position; }

 private:
  void OnUpdate() override;

  engine::Vec3 _targetPosition{};
  engine::Vec3 _velocity{};  ///< Smooth-damp state.
  float _smoothTime = 0.1f;
};

}  // namespace Ostrel
