/*
 * Picks the material to draw with, a subclass's default if none is set, and derives the draw state
 * from it.
 */
#include "engine/render/renderer.h"

#include "engine/assets/resources.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("material", &Renderer::_material).Field("color", &Renderer::_color).Field("tint", &Renderer::_tint);
  type.Field("castShadows", &Renderer::_castShadows);
}

Ref<Material> Renderer::OwnMaterial() {
  // The two differ once another material has been set; the old copy is then destroyed and the new
  // material copied.
  if (!_ownMaterial || _ownMaterial != _material) {
    Destroy(_ownMaterial);
    _material = _ownMaterial = Resources::Copy(Ref<Material>(const_cast<Material*>(State().material)));
  }
  return _ownMaterial;
}

DrawState Renderer::State() const {
  const Material& material = _material ? *_material : DefaultMaterial();
  const bool opaque = material.blend == Blend::Opaque;
  return {&material, material.texture.Get(), !opaque, opaque && Opacity() * material.color.a < 1};
}

}  // namespace engine
