#pragma once

#include <vector>

#include "engine/render/listed_behaviour.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace Ostrel {

/// What the player takes for a stop of the walk, such as a pad's rug or the exit's doorway. It sits beside the trigger
/// that stops the agent there. A player judges arrival by the drawn figure, which the camera, above and behind, lays a
/// good metre ahead of the feet: so an agent who stands, or is let go, while he is drawn over a mark walks on by
/// himself until the trigger takes him.
class ArrivalMark final : public engine::ListedBehaviour<ArrivalMark> {
 public:
  static void Describe(engine::TypeBuilder<ArrivalMark>& type);

  /// A mark over which the main camera draws `figure`, and whose trigger has yet to meet the agent; empty when there
  /// is none.
  static engine::Ref<ArrivalMark> Under(const engine::SceneObject& figure);

  /// Once the agent has entered the trigger beside it.
  bool IsReached() const { return _reached; }
  /// Whether a figure standing at `point` may be drawn over the mark. The trigger lies on the mark, so an agent who
  /// walks on from where he looked arrived meets it well before he is this far past.
  bool IsNear(engine::Vec3 point) const;

 private:
  void OnWake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::SceneObject> _drawnAs;
  std::vector<engine::Ref<engine::Renderer>>
      _drawing;  ///< Those of `_drawnAs`, found once: it is looked at every frame.
  bool _reached = false;
};

}  // namespace Ostrel
