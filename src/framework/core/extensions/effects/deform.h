#pragma once

#include "framework/core/extensions/effects/material_effect.h"

namespace Graphic {

/// Pushes the picture's pixels about as a mask says.
class Deform final : public Corvana::Tools::MaterialEffect {
 public:
  static void Describe(engine::TypeBuilder<Deform>& type);

  float Force = 0;
  float Gradient = 1;
  engine::Vec2 Offset{0};
  engine::Vec2 Scale{1};
  engine::Ref<engine::Texture> Mask;

 private:
  void SetProperties(engine::Material& material) override;
};

}  // namespace Graphic
