#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

/// Hands the goals chosen by `CharacterAnimations` to the animator's inverse-kinematics pass.
class CharacterIK final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CharacterIK>& type);

  bool IKBodyActive = false;
  bool IKRightHandActive = false;
  bool IKLeftHandActive = false;
  engine::Ref<engine::Transform> bodyTarget;
  engine::Ref<engine::Transform> rightHandTarget;
  engine::Ref<engine::Transform> leftHandTarget;

 private:
  void OnStart() override;
  void OnInverseKinematics();

  engine::Ref<engine::Animator> _animator;
};
