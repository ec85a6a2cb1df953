/*
 * Overrides the level camera when the agent enters a zone and resets it when the last zone is
 * left. Zones share the counter on the camera: entering adds one, and `Leave`, reached by trigger
 * exit or by destruction, takes one off.
 */
#include "game/level/camera/camera_settings_trigger.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/agent/agent_tag.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/camera_settings.h"

void CameraSettingsTrigger::Describe(engine::TypeBuilder<CameraSettingsTrigger>& type) {
  type.Field("lookAt", &CameraSettingsTrigger::lookAt)
      .Field("follow", &CameraSettingsTrigger::follow)
      .Field("useSettings", &CameraSettingsTrigger::useSettings)
      .Field("useSmoothness", &CameraSettingsTrigger::useSmoothness)
      .Field("cameraSettings", &CameraSettingsTrigger::cameraSettings)
      .Field("lookAtTarget", &CameraSettingsTrigger::lookAtTarget)
      .Field("followTarget", &CameraSettingsTrigger::followTarget)
      .Field("followSmoothness", &CameraSettingsTrigger::followSmoothness)
      .Field("lookAtSmoothness", &CameraSettingsTrigger::lookAtSmoothness);
}

void CameraSettingsTrigger::OnWake() { _cameraController = engine::FindObjectOfType<Ostrel::CameraController>(); }

void CameraSettingsTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!Ostrel::IsAgent(other)) return;
  _isActive = true;
  Ostrel::CameraController& camera = *_cameraController;
  // Clears the overrides of a zone entered earlier, so whatever this one does not set comes from
  // the base state.
  camera.Reset();
  ++camera.cameraTriggerCount;
  if (useSettings && cameraSettings) camera.SetSettings(cameraSettings);
  if (lookAt && lookAtTarget) camera.SetLookAtTarget(lookAtTarget);
  if (follow && followTarget) camera.SetFollowTarget(followTarget);
  // Comes after the targets and settings because a smooth time of 0 snaps to them at once.
  if (useSmoothness) {
    camera.SetFollowSmoothness(followSmoothness);
    camera.SetLookAtSmoothness(lookAtSmoothness);
  }
}

void CameraSettingsTrigger::OnTriggerExit(engine::Collider& other) {
  if (Ostrel::IsAgent(other)) Leave();
}

void CameraSettingsTrigger::Leave() {
  // The exchange lets one entry count down just once, so destroying a zone that the agent has
  // already left changes nothing.
  if (!std::exchange(_isActive, false) || !_cameraController) return;
  if (--_cameraController->cameraTriggerCount == 0) _cameraController->Reset();
}
