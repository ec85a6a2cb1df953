#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

class CameraSettings;

/// Brings the level camera close to the agent while the home page shows. The start of a run resets the camera, which
/// then glides out to its place.
class HomeView final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<HomeView>& type);

 private:
  void OnWake() override;
  void Apply();

  engine::Ref<CameraSettings> _settings;
};

}  // namespace Ostrel
