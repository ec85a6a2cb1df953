/*
 * Moves the pin a step per frame towards the stored target, carrying the damping velocity from one
 * frame to the next.
 */
#include "game/level/characters/guy_ui_pins.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Ostrel {

void GuyUiPins::Describe(engine::TypeBuilder<GuyUiPins>& type) {
  type.Field("_targetPosition", &GuyUiPins::_targetPosition).Field("_smoothTime", &GuyUiPins::_smoothTime);
}

void GuyUiPins::OnUpdate() {
  const engine::Vec3 current = GetTransform().LocalPosition();
  // With the pin at height 5 and a target at 2, the damping starts from the target itself.
  const engine::Vec3 from = _targetPosition.y < current.y ? _targetPosition : current;
  GetTransform().SetLocalPosition(
      engine::SmoothDamp(from, _targetPosition, _velocity, _smoothTime, engine::Time::Delta()));
}

}  // namespace Ostrel
