/*
 * Premultiplies a fixed turn onto the object's rotation at each update, and normalises it so
 * rounding errors cannot accumulate.
 */
#include "game/progression/widgets/rotate_self.h"

#include "engine/scene/scene_object.h"

void RotateSelf::Describe(engine::TypeBuilder<RotateSelf>& type) {
  type.Field("_RotationSpeed", &RotateSelf::_RotationSpeed);
}

void RotateSelf::OnUpdate() {
  GetTransform().SetRotation(
      glm::normalize(engine::AngleAxis(_RotationSpeed, -engine::kUp) * GetTransform().Rotation()));
}
