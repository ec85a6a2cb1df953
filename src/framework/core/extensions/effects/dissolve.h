#pragma once

#include "framework/core/extensions/effects/material_effect.h"

/// Eats the picture away into one colour, in the order of a mask that follows the camera.
class Dissolve final : public Corvana::Tools::MaterialEffect {
 public:
  static void Describe(engine::TypeBuilder<Dissolve>& type);

  float Gradient = 1;
  engine::Vec2 Offset{0};  ///< Rewritten by every pass.
  engine::Vec2 Scale{1};
  engine::Ref<engine::Texture> DissolveMask;
  engine::Color DissolveColor = engine::kClear;
  float PerspectiveFactor = 1;  ///< How far the mask moves for each unit that the camera does.

 private:
  void SetProperties(engine::Material& material) override;
};
