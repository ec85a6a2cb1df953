#include "services/renderer_3d/camera_settings.h"

#include "engine/render/camera.h"

namespace Corvana::Tools::UI {

void Describe(engine::TypeBuilder<CameraProjectionType>& type) {
  type.Value("Perspective", CameraProjectionType::Perspective)
      .Value("Orthographic", CameraProjectionType::Orthographic);
}

void CameraSettings::Describe(engine::TypeBuilder<CameraSettings>& type) {
  type.Name("Renderer3DCameraSettings")
      .Field("initialized", &CameraSettings::initialized)
      .Field("offset", &CameraSettings::offset)
      .Field("rotation", &CameraSettings::rotation)
      .Field("Item3DRotation", &CameraSettings::Item3DRotation)
      .Field("nearClipPlane", &CameraSettings::nearClipPlane)
      .Field("farClipPlane", &CameraSettings::farClipPlane)
      .Field("orthographicSize", &CameraSettings::orthographicSize)
      .Field("fieldOfView", &CameraSettings::fieldOfView)
      .Field("backgroundColor", &CameraSettings::backgroundColor)
      .Field("projectionType", &CameraSettings::projectionType);
}

void CameraSettings::SetupCamera(engine::Camera& camera) const {
  engine::Transform& transform = camera.GetTransform();
  transform.SetPosition(transform.Position() + offset);
  transform.SetEulerAngles(rotation);
  camera.clear = true;
  camera.background = backgroundColor;
  camera.nearPlane = nearClipPlane;
  camera.farPlane = farClipPlane;
  camera.orthographic = projectionType == CameraProjectionType::Orthographic;
  camera.fieldOfView = fieldOfView;
  camera.orthographicSize = orthographicSize;
}

void CameraSettings::OnAfterDeserialize() {
  if (!initialized) *this = {.initialized = true};
}

}  // namespace Corvana::Tools::UI
