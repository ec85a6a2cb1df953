#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

/// A place to hang a camera and its render texture on, for saving the picture. It does nothing yet.
class SaveRendTexture final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<SaveRendTexture>& type);

  void SaveRenderToTex2D() {}

 private:
  engine::Ref<engine::RenderTexture> renderTex;
  engine::Ref<engine::Camera> shopCamera;
};
