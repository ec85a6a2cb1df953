#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

class Guy;

/// How the agent looks when a hazard catches it: caged by a camera or burnt by a laser, until it goes home.
class PlayerDeath final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerDeath>& type);

  void OnCameraDeath();
  /// Deactivates the body, and the next floor is spawned before it is back: look for it with `Inactive::Include`.
  void OnLaserDeath();

 private:
  void OnWake() override;
  void ResetDeathElements();

  engine::Ref<engine::SceneObject> cage;
  engine::Ref<engine::SceneObject> laserParticles;
  engine::Ref<engine::SceneObject> playerModel;
  engine::Ref<Guy> _guy;
};

}  // namespace Ostrel
