#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace Ostrel {

/// A key lying in a room. Pays once, when the agent touches it.
///
/// A player judges the touch by the drawn figure, which the camera, above and behind, lays a good metre ahead of the
/// feet, while the key floats at head height: so the key is taken as soon as the figure is drawn over it, as well as
/// when the agent's body meets its trigger.
class CollectibleKey final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CollectibleKey>& type);

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsDrawnUnderTheAgent() const;
  void Collect();

  bool collected = false;
  engine::Ref<engine::SceneObject> _drawnAs;            ///< What the player sees of the key.
  std::vector<engine::Ref<engine::Renderer>> _drawing;  ///< Those of `_drawnAs` and below it, found once.
};

}  // namespace Ostrel
