#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

namespace Ostrel {

class CameraSettings;

/// Brings the level camera close to the agent while the home page shows, and shuts the landing behind it. The start of
/// a run opens the landing and resets the camera, which then glides out to its place.
class HomeView final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<HomeView>& type);

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnDispHome();
  void OpenLanding();

  engine::Ref<CameraSettings> _settings;
  engine::Ref<engine::Animator> _landing;
  bool _isCameraDue = false;
};

}  // namespace Ostrel
