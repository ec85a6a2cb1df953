#pragma once

#include "engine/math/color.h"
#include "engine/reflect/type.h"

namespace engine {
class Camera;
}

namespace Corvana::Tools::UI {

enum class CameraProjectionType { Perspective, Orthographic };

void Describe(engine::TypeBuilder<CameraProjectionType>& type);

/// How an object is framed in its texture. Rotations are Euler degrees.
struct CameraSettings {
  static void Describe(engine::TypeBuilder<CameraSettings>& type);

  /// Moves the camera by `offset` from where it stands, and gives it the rest of the settings.
  void SetupCamera(engine::Camera& camera) const;

  void OnBeforeSerialize() {}

  /// Settings that were loaded without being `initialized` take the defaults.
  void OnAfterDeserialize();

  bool initialized = false;
  engine::Vec3 offset{0, 0, -5};  ///< From the object to the camera.
  engine::Vec3 rotation{0};
  engine::Vec3 Item3DRotation{0};
  float nearClipPlane = 0.01f;
  float farClipPlane = 100;
  float orthographicSize = 5;
  float fieldOfView = 45;
  engine::Color backgroundColor{1, 1, 1, 0};
  CameraProjectionType projectionType = CameraProjectionType::Perspective;
};

}  // namespace Corvana::Tools::UI
