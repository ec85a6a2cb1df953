#pragma once

#include "framework/core/extensions/effects/material_effect.h"

namespace Graphic {

/// A ring of distortion that spreads from a point as `Progress` grows.
class ShockWave final : public Corvana::Tools::MaterialEffect {
 public:
  static void Describe(engine::TypeBuilder<ShockWave>& type);

  float WaveWidth = 0.1f;
  float Force = 0.1f;
  engine::Vec2 Origin{0};

 private:
  void SetProperties(engine::Material& material) override;
};

}  // namespace Graphic
