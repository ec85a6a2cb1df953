/*
 * Copies the yaw of the character's smoothed rotation to its own object on every update, dropping
 * pitch and roll. The rotation is set in world space, so a tilted parent does not tilt the object.
 */
#include "game/level/characters/character_animation_rotation_follower.h"

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/characters/character_animations.h"

namespace Ostrel {

void CharacterAnimationRotationFollower::Describe(engine::TypeBuilder<CharacterAnimationRotationFollower>& type) {
  type.Field("_CharacterAnimations", &CharacterAnimationRotationFollower::_CharacterAnimations);
}

void CharacterAnimationRotationFollower::OnUpdate() {
  GetTransform().SetRotation(
      engine::AngleAxis(engine::EulerAngles(_CharacterAnimations->RotationSmoothed()).y, engine::kUp));
}

}  // namespace Ostrel
