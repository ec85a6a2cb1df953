#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// A full-screen pass over the picture of the camera on its object. Enabled ones run in the order of the components.
class ImageEffect : public Behaviour {
 public:
  /// Must fill `destination`, as `Graphics::Blit` does.
  virtual void OnRenderImage(Texture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
