#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

/// Keeps its object facing a target, rolled by a quarter turn.
class TargetLooker final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TargetLooker>& type);

 private:
  void OnLateUpdate() override;

  engine::Ref<engine::Transform> _target;
};
