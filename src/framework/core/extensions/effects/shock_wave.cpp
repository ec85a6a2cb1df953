/*
 * Hands the ring's progress, width, force and origin to the shader before each pass.
 */
#include "framework/core/extensions/effects/shock_wave.h"

namespace Graphic {

void ShockWave::Describe(engine::TypeBuilder<ShockWave>& type) {
  type.Base<MaterialEffect>()
      .Field("WaveWidth", &ShockWave::WaveWidth)
      .Field("Force", &ShockWave::Force)
      .Field("Origin", &ShockWave::Origin);
}

void ShockWave::SetProperties(engine::Material& material) {
  material.SetFloat("_Progress", Progress);
  material.SetFloat("_Width", WaveWidth);
  material.SetFloat("_Force", Force);
  // The shader property is a four-component vector, so zeros pad the point.
  material.SetVector("_Origin", {Origin, 0, 0});
}

}  // namespace Graphic
