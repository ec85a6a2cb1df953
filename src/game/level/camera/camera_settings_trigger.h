#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {
class CameraController;
class CameraSettings;
}  // namespace Ostrel

/// A zone that overrides the level camera while the agent is inside. With nested zones the overrides of the last one
/// entered hold until all of them are left.
class CameraSettingsTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CameraSettingsTrigger>& type);

  bool lookAt = false;
  bool follow = false;
  bool useSettings = false;
  bool useSmoothness = true;
  engine::Ref<Ostrel::CameraSettings> cameraSettings;
  engine::Ref<engine::Transform> lookAtTarget;
  engine::Ref<engine::Transform> followTarget;
  float followSmoothness = 0.07f;
  float lookAtSmoothness = 0.07f;

 private:
  void OnWake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override { Leave(); }
  void Leave();

  engine::Ref<Ostrel::CameraController> _cameraController;
  bool _isActive = false;  ///< The agent is inside.
};
