/*
 * Describes the effect's fields and copies them to the shader's properties. Offset and Scale are
 * padded with zeros to fill a vector, and Progress is sent too, though it is not described here.
 */
#include "framework/core/extensions/effects/deform.h"

namespace Graphic {

void Deform::Describe(engine::TypeBuilder<Deform>& type) {
  type.Base<MaterialEffect>()
      .Field("Force", &Deform::Force)
      .Field("Gradient", &Deform::Gradient)
      .Field("Offset", &Deform::Offset)
      .Field("Scale", &Deform::Scale)
      .Field("Mask", &Deform::Mask);
}

void Deform::SetProperties(engine::Material& material) {
  material.SetFloat("_Gradient", Gradient);
  material.SetFloat("_Force", Force);
  material.SetFloat("_Progress", Progress);
  material.SetVector("_Offset", {Offset, 0, 0});
  material.SetVector("_Scale", {Scale, 0, 0});
  material.SetTexture("_DeformTexture", Mask);
}

}  // namespace Graphic
