#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace Corvana::Tools {

/// A camera effect that is one full-screen pass through a material of its own.
class MaterialEffect : public engine::ImageEffect {
 public:
  static void Describe(engine::TypeBuilder<MaterialEffect>& type);

  void OnRenderImage(engine::Texture& source, engine::RenderTexture& destination) final;

  /// Empty until the object has woken.
  engine::Ref<engine::Material> GetMaterial() const { return _material; }

  engine::Ref<engine::Shader> shader;
  float Progress = 0;

 protected:
  void OnWake() override;

  /// Called before every pass.
  virtual void SetProperties(engine::Material& material) = 0;

 private:
  void OnDestroy() final;

  engine::Ref<engine::Material> _material;
};

}  // namespace Corvana::Tools
