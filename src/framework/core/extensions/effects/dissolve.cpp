/*
 * Uploads the dissolve settings to the shader before each pass that the base class draws.
 */
#include "framework/core/extensions/effects/dissolve.h"

void Dissolve::Describe(engine::TypeBuilder<Dissolve>& type) {
  type.Base<MaterialEffect>()
      .Field("Gradient", &Dissolve::Gradient)
      .Field("Offset", &Dissolve::Offset)
      .Field("Scale", &Dissolve::Scale)
      .Field("DissolveMask", &Dissolve::DissolveMask)
      .Field("DissolveColor", &Dissolve::DissolveColor)
      .Field("PerspectiveFactor", &Dissolve::PerspectiveFactor);
}

void Dissolve::SetProperties(engine::Material& material) {
  // Overwrites the stored field and drops z: a position of (10, 4, -5) with a factor of 0.5 gives
  // (5, 2).
  Offset = engine::Vec2(GetTransform().Position()) * PerspectiveFactor;
  material.SetFloat("_Gradient", Gradient);
  material.SetFloat("_Progress", Progress);
  material.SetVector("_Offset", {Offset, 0, 0});
  material.SetVector("_Scale", {Scale, 0, 0});
  material.SetTexture("_Mask", DissolveMask);
  material.SetColor("_DissolveColor", DissolveColor);
}
