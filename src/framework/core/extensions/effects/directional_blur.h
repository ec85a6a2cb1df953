#pragma once

#include "framework/core/extensions/effects/material_effect.h"

namespace FX {

/// Smears the picture towards a point, easing towards `Progress`. It switches itself off where its shader cannot run.
class DirectionalBlur final : public Corvana::Tools::MaterialEffect {
 public:
  static constexpr int DefaultDpi = 458;

  static void Describe(engine::TypeBuilder<DirectionalBlur>& type);

  /// The screen's density, or `DefaultDpi` when it does not say.
  static float Dpi();

  float smoothTime = 0;  ///< Seconds.
  float blurStrength = 0;
  engine::Vec2 ScreenSpaceCenter{0};

 private:
  void OnWake() override;
  void SetProperties(engine::Material& material) override;

  float actualProgress = 0;
  float progressVelocity = 0;  ///< Smooth-damp state.
};

}  // namespace FX
