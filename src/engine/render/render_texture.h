#pragma once

#include "engine/render/texture.h"

namespace engine {

class ModelPicture;

/// A texture that cameras and `Graphics::Blit` draw into. It starts transparent, and takes no memory until it is used.
/// A camera brings its own depth buffer.
class RenderTexture final : public Texture {
 public:
  static void Describe(TypeBuilder<RenderTexture>& type);

  /// `Destroy` releases it.
  static Ref<RenderTexture> Create(int width, int height, std::string name = {});

  RenderTexture() { SetReadable(false); }

  /// Makes it transparent, at that size.
  void Reset(int width, int height);

  /// Set while it waits to be painted with that picture, which happens when it is first shown.
  Ref<ModelPicture> pendingPicture;

 private:
  void OnLoaded() override { Reset(static_cast<int>(_size.x), static_cast<int>(_size.y)); }

  Vec2 _size{256};  ///< As its file gives it.
};

}  // namespace engine
