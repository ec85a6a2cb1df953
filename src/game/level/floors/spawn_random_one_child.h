#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Ostrel::LevelDesign {

/// Shows one of its children, picked anew for every copy whatever the floor's seed.
class SpawnRandomOneChild final : public engine::Behaviour {
  void OnWake() override;
  void OnStart() override;

  std::vector<engine::Ref<engine::SceneObject>> _children;
};

}  // namespace Ostrel::LevelDesign
