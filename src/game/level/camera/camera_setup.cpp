/*
 * Publishes a camera set-up through a shared asset: the trigger stores its own set-up there when
 * the agent enters and empties the slot when the agent leaves. Other colliders have no effect.
 */
#include "game/level/camera/camera_setup.h"

#include "engine/physics/collider.h"
#include "game/level/agent/agent_tag.h"

namespace Ostrel {

void CameraSetup::Describe(engine::TypeBuilder<CameraSetup>& type) {
  type.Field("TranslationOffset", &CameraSetup::TranslationOffset)
      .Field("TSmooth", &CameraSetup::TSmooth)
      .Field("RotationOffset", &CameraSetup::RotationOffset)
      .Field("RSmooth", &CameraSetup::RSmooth);
}

void CameraSetupRef::Describe(engine::TypeBuilder<CameraSetupRef>& type) {
  type.Field("Value", &CameraSetupRef::Value);
}

void CameraSetupTrigger::Describe(engine::TypeBuilder<CameraSetupTrigger>& type) {
  type.Field("_cameraSetupRef", &CameraSetupTrigger::_cameraSetupRef)
      .Field("_cameraSetup", &CameraSetupTrigger::_cameraSetup);
}

void CameraSetupTrigger::OnTriggerEnter(engine::Collider& other) {
  if (IsAgent(other)) _cameraSetupRef->Value = _cameraSetup;
}

// The slot keeps no history or count of zones; the latest entry or exit decides what it holds.
void CameraSetupTrigger::OnTriggerExit(engine::Collider& other) {
  if (IsAgent(other)) _cameraSetupRef->Value = {};
}

}  // namespace Ostrel
