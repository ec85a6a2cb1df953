/*
 * Aims the object at its target in the late update and then rolls it; without a target it is left
 * untouched.
 */
#include "game/progression/widgets/target_looker.h"

#include "engine/scene/scene_object.h"

void TargetLooker::Describe(engine::TypeBuilder<TargetLooker>& type) { type.Field("_target", &TargetLooker::_target); }

void TargetLooker::OnLateUpdate() {
  if (!_target) return;
  GetTransform().LookAt(_target->Position());
  GetTransform().Rotate({0, 0, -90});
}
