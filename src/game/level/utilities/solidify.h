#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Shader;
}

namespace Glisk {

/// Makes the camera of its object draw everything with one flat shader.
class Solidify final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Solidify>& type);

  engine::Ref<engine::Shader> flatShader;

 private:
  void OnEnable() override;
};

}  // namespace Glisk
