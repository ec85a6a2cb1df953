#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Ostrel {

/// Tells the agent's animator of its death and revival.
class PlayerAnimator final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerAnimator>& type);

 private:
  void OnStart() override;
  void PlayDeadAnimation(engine::Vec3 hitDirection);
  void ResetAnimation();

  engine::Ref<engine::Animator> _animator;
};

}  // namespace Ostrel
