/*
 * Feeds a blur shader a progress that follows Progress smoothly and is scaled by strength and
 * screen density. Without a supported shader, OnWake disables the effect and returns before it
 * touches the material.
 */
#include "framework/core/extensions/effects/directional_blur.h"

#include "engine/render/screen.h"

namespace FX {

void DirectionalBlur::Describe(engine::TypeBuilder<DirectionalBlur>& type) {
  type.Base<MaterialEffect>()
      .Field("smoothTime", &DirectionalBlur::smoothTime)
      .Field("blurStrength", &DirectionalBlur::blurStrength)
      .Field("ScreenSpaceCenter", &DirectionalBlur::ScreenSpaceCenter);
}

// A reported density of 0 or less is replaced by the default.
float DirectionalBlur::Dpi() { return engine::Screen::Dpi() > 0 ? engine::Screen::Dpi() : DefaultDpi; }

void DirectionalBlur::OnWake() {
  if (!shader || !shader->IsSupported()) {
    SetEnabled(false);
    engine::Log::Error("Shader not supported");
    return;
  }
  MaterialEffect::OnWake();
  GetMaterial()->SetFloat("_ScreenDensity", Dpi());
}

void DirectionalBlur::SetProperties(engine::Material& material) {
  // SmoothDamp carries its speed from call to call in `progressVelocity`, so nothing else should
  // reset it midway.
  actualProgress = engine::SmoothDamp(actualProgress, Progress, progressVelocity, smoothTime, engine::Time::Delta());
  material.SetVector("_Center", {ScreenSpaceCenter, 0, 0});
  material.SetFloat("_Progress", actualProgress * blurStrength * Dpi());
}

}  // namespace FX
