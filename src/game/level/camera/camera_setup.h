#pragma once

#include "engine/assets/asset.h"
#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace Ostrel {

/// A camera placement together with its smooth times.
class CameraSetup final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<CameraSetup>& type);

  engine::Vec3 TranslationOffset{};
  float TSmooth = 0.3f;
  engine::Vec3 RotationOffset{};
  float RSmooth = 0.3f;
};

/// A shared slot for the set-up in force.
class CameraSetupRef final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<CameraSetupRef>& type);

  engine::Ref<CameraSetup> Value;
};

/// Puts its set-up into the shared slot while the agent is inside.
class CameraSetupTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CameraSetupTrigger>& type);

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<CameraSetupRef> _cameraSetupRef;
  engine::Ref<CameraSetup> _cameraSetup;
};

}  // namespace Ostrel
