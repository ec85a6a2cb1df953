#pragma once

#include "engine/scene/behaviour.h"
#include "services/renderer_3d/renderer_3d_controller.h"

/// Shows a turning model on its object's raw image, through a `Renderer3DController`.
class ModelDisplayDemo final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ModelDisplayDemo>& type);

 private:
  void OnFieldsChanged() override { _framing.OnAfterDeserialize(); }
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  engine::Ref<engine::Template> _model;
  Corvana::Tools::UI::CameraSettings _framing;
  float _turnSpeed = 60;  ///< Degrees a second.
  std::shared_ptr<Corvana::Tools::UI::RenderObjectData> _renderer;
};
