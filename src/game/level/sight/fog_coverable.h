#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Renderer;
}  // namespace engine

/// Shows its renderer only while a field of view sees the collider on the same object.
class FogCoverable final : public engine::Behaviour {
 private:
  void OnStart() override;
  void OnTargetsVisibilityChange(const std::vector<engine::Ref<engine::Transform>>& newTargets);

  engine::Ref<engine::Renderer> renderer;
};
