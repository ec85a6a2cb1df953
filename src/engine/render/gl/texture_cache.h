#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/object.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The device's copies of textures: made on first use, kept up to date, and freed once their texture is gone.
class TextureCache {
 public:
  /// Null binds white.
  void Bind(Texture* texture, int unit = 0);
  /// The framebuffer that draws into `texture`, whose picture from now on lives on the device.
  GLuint FramebufferOf(Texture& texture);
  /// Call it when the drawing into a texture is done.
  void FinishDrawing(Texture& texture);
  Bitmap Download(Texture& texture);
  void Sweep();

  int made = 0;  ///< Copies made since this was last set, as `DrawStatistics::texturesMade` counts them.

 private:
  struct Copy {
    TextureObject name;
    std::optional<FramebufferObject> framebuffer;
    int width = 0, height = 0;
  };

  /// Leaves it bound to the active unit.
  Copy& Refresh(Texture& texture);
  void Upload(const Bitmap& bitmap, const PixelRect& area);
  /// Makes the levels after the first of the bound texture from the whole first one, whose colours are premultiplied.
  void UploadSmallerLevels(std::vector<Color32> level, int width, int height);

  std::unordered_map<Ref<Texture>, Copy> _copies;
  Ref<Texture> _white = Texture::Create(1, 1);
  std::vector<Color32> _rows;
};

}  // namespace engine::gl
