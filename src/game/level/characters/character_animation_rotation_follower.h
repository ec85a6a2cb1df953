#pragma once

#include "engine/scene/behaviour.h"

class CharacterAnimations;

namespace Ostrel {

/// Keeps its object upright and facing the way a character's model does.
class CharacterAnimationRotationFollower final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CharacterAnimationRotationFollower>& type);

 private:
  void OnUpdate() override;

  engine::Ref<CharacterAnimations> _CharacterAnimations;
};

}  // namespace Ostrel
