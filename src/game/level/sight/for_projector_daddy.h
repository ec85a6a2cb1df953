#pragma once

#include "engine/scene/behaviour.h"

class BoolReference;

/// Keeps an object of the fog active exactly while the fog switch is on.
class ForProjectorDaddy final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ForProjectorDaddy>& type);

 private:
  void OnUpdate() override;

  engine::Ref<BoolReference> _fowActivate;
  engine::Ref<engine::SceneObject> _fogProjector;
};
