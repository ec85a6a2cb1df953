/*
 * Creates a material from the shader on waking, has the subclass fill it before each blit, and
 * destroys it with the component.
 */
#include "framework/core/extensions/effects/material_effect.h"

#include "engine/render/graphics.h"

namespace Corvana::Tools {

void MaterialEffect::Describe(engine::TypeBuilder<MaterialEffect>& type) {
  type.Field("shader", &MaterialEffect::shader).Field("Progress", &MaterialEffect::Progress);
}

void MaterialEffect::OnWake() { _material = engine::Material::Create(shader); }

void MaterialEffect::OnDestroy() { engine::Destroy(_material); }

void MaterialEffect::OnRenderImage(engine::Texture& source, engine::RenderTexture& destination) {
  // Without a material the subclass is skipped, and the blit gets a null one.
  if (_material) SetProperties(*_material);
  engine::Graphics::Blit(source, destination, _material.Get());
}

}  // namespace Corvana::Tools
