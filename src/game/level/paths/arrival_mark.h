#pragma once

#include <vector>

#include "engine/render/listed_behaviour.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace Ostrel {

/// A place where the agent is not to be left standing, so that one who stands, or is let go, there walks on by himself.
///
/// Most are what the player takes for a stop of the walk, such as a pad's rug or the exit's doorway, beside the trigger
/// that stops the agent there. A player judges arrival by the drawn figure, which the camera, above and behind, lays a
/// good metre ahead of the feet: so an agent drawn over such a mark walks on until the trigger takes him.
///
/// One with a `_hiddenFloor` is a stretch of floor on which the camera hides the figure behind something high, such as
/// the lintel of the start doorway: one who stands on it walks on until he is off it, ahead. Where that is follows from
/// the room's layout, so the screen is not looked at for it.
class ArrivalMark final : public engine::ListedBehaviour<ArrivalMark> {
 public:
  static void Describe(engine::TypeBuilder<ArrivalMark>& type);

  /// A mark over which the main camera draws `figure`, or on whose hidden floor it stands, and whose trigger has yet to
  /// meet the agent; empty when there is none.
  static engine::Ref<ArrivalMark> Under(const engine::SceneObject& figure);

  /// Once the agent has entered the trigger beside it.
  bool IsReached() const { return _reached; }
  /// Whether a figure standing at `point` may be drawn over the mark, or stands on its hidden floor. The trigger lies
  /// on the mark, so an agent who walks on from where he looked arrived meets it well before he is this far past.
  bool IsNear(engine::Vec3 point) const;

 private:
  void OnWake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool HasHiddenFloor() const { return _hiddenFloor.x > 0 && _hiddenFloor.y > 0; }

  engine::Ref<engine::SceneObject> _drawnAs;
  engine::Vec2 _hiddenFloor{0};  ///< Across and along, in units: a rectangle of the mark's own floor about its origin.
  std::vector<engine::Ref<engine::Renderer>>
      _drawing;  ///< Those of `_drawnAs`, found once: it is looked at every frame.
  bool _reached = false;
};

}  // namespace Ostrel
