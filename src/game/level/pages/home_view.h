#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

namespace Ostrel {

class CameraSettings;

/// Brings the level camera close to the agent while the home page shows, and shuts the landing behind it. The start of
/// a run opens the landing and resets the camera, which then glides out to its place.
///
/// While the landing is shut nothing past it shows, so the camera reaches only a little past it: the floor behind, on
/// which the run is to start, would otherwise be drawn in full behind the doors, and the renderer shades every pixel
/// that it draws, hidden or not.
class HomeView final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<HomeView>& type);

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnDispHome();
  void OpenLanding();
  /// Cuts the main camera's view off just past the landing, as it is drawn from where the camera now stands.
  void ReachPastTheLanding();

  engine::Ref<CameraSettings> _settings;
  engine::Ref<engine::Animator> _landing;
  float _reachPastLanding = 1;      ///< Units beyond the landing's farthest point from the camera.
  std::optional<float> _openReach;  ///< The camera's own far plane, while the landing cuts it short.
  bool _isCameraDue = false;
};

}  // namespace Ostrel
