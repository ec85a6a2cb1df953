/*
 * Renders a model into the raw image on the same object and turns it a little each frame.
 * `OnStart` obtains the renderer, `OnUpdate` changes its camera settings, and `OnDestroy` takes
 * the display away again.
 */
#include "demos/model_display_demo.h"

#include "engine/runtime/application.h"
#include "engine/ui/raw_image.h"

using Corvana::Tools::UI::CameraSettings;
using Corvana::Tools::UI::Renderer3DController;

void ModelDisplayDemo::Describe(engine::TypeBuilder<ModelDisplayDemo>& type) {
  type.Field("_model", &ModelDisplayDemo::_model)
      .Field("_framing", &ModelDisplayDemo::_framing)
      .Field("_turnSpeed", &ModelDisplayDemo::_turnSpeed);
}

void ModelDisplayDemo::OnStart() {
  const auto image = GetComponent<engine::RawImage>();
  const auto controller = Renderer3DController::GetOrCreate3DRenderer("Models", false, true, true);
  // The render size follows the image's bounds on the screen at this moment. The settings are a
  // copy of `_framing`, so the turning leaves the field as it was set.
  _renderer = controller->GetOrCreateRendererFor(_model, engine::ScreenBounds(image->GetRect()).Size(),
                                                 std::make_shared<CameraSettings>(_framing));
  controller->StartRendering(_renderer, image);
}

void ModelDisplayDemo::OnUpdate() {
  // Scaling by the frame time keeps the speed independent of the frame rate: at 60 degrees a
  // second, a frame of 0.02 s adds 1.2 degrees.
  if (_renderer) _renderer->cameraSettings->Item3DRotation.y += _turnSpeed * engine::Time::Delta();
}

// Removes this object's display by its rect transform. `_renderer` is still null if `OnStart`
// never ran, and the call is skipped while the application quits.
void ModelDisplayDemo::OnDestroy() {
  if (_renderer && !engine::Application::IsQuitting()) _renderer->RemoveRenderDisplay(GetTransform().AsRect());
}
