/*
 * Passes body and hand goals to the animator each time it raises its inverse-kinematics event. A
 * goal has full weight when its flag is on and its target exists, and none otherwise; there is no
 * blending in between.
 */
#include "game/level/characters/character_ik.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// Doubles as the null check: a weight above 0 means that the target can be read.
float WeightOf(bool active, const engine::Ref<engine::Transform>& target) { return active && target ? 1.0f : 0.0f; }

}  // namespace

void CharacterIK::Describe(engine::TypeBuilder<CharacterIK>& type) {
  type.Field("IKBodyActive", &CharacterIK::IKBodyActive)
      .Field("IKRightHandActive", &CharacterIK::IKRightHandActive)
      .Field("IKLeftHandActive", &CharacterIK::IKLeftHandActive)
      .Field("bodyTarget", &CharacterIK::bodyTarget)
      .Field("rightHandTarget", &CharacterIK::rightHandTarget)
      .Field("leftHandTarget", &CharacterIK::leftHandTarget);
}

void CharacterIK::OnStart() {
  _animator = GetComponent<engine::Animator>();
  // Without an animator nothing is subscribed, so the handler can rely on having one.
  if (_animator) _animator->OnAnimatorIK.Add(this, &CharacterIK::OnInverseKinematics);
}

void CharacterIK::OnInverseKinematics() {
  engine::InverseKinematics& ik = _animator->IK();
  ik.lookAtWeight = WeightOf(IKBodyActive, bodyTarget);
  if (ik.lookAtWeight > 0.0f) ik.lookAtPosition = bodyTarget->Position();

  ik.rightHand.positionWeight = ik.rightHand.rotationWeight = WeightOf(IKRightHandActive, rightHandTarget);
  if (ik.rightHand.positionWeight > 0.0f) {
    ik.rightHand.position = rightHandTarget->Position();
    ik.rightHand.rotation = rightHandTarget->Rotation();
  }

  // The left hand gets a position but no rotation goal, unlike the right.
  ik.leftHand.positionWeight = WeightOf(IKLeftHandActive, leftHandTarget);
  if (ik.leftHand.positionWeight > 0.0f) ik.leftHand.position = leftHandTarget->Position();
}
