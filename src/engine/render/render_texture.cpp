/*
 * Gives a texture its size through a bitmap that carries only a width and a height.
 */
#include "engine/render/render_texture.h"

#include "engine/assets/resources.h"

namespace engine {

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
  type.Base<Texture>().Field("size", &RenderTexture::_size);
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
  const Ref<RenderTexture> texture = Resources::Create<RenderTexture>(std::move(name));
  texture->Reset(width, height);
  return texture;
}

void RenderTexture::Reset(int width, int height) {
  Bitmap blank;
  // Neither side may be smaller than one pixel, so zero or a negative size becomes 1.
  blank.width = std::max(width, 1);
  blank.height = std::max(height, 1);
  SetPixels(std::move(blank));
}

}  // namespace engine
