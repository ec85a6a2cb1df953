/*
 * Sets the Dead trigger when the Guy on the same object dies, and returns the animator to idle
 * when it revives.
 */
#include "game/level/agent/player_animator.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/level/characters/guy.h"

namespace Ostrel {

namespace {

constexpr engine::AnimatorId Dead{"Dead"};

}  // namespace

void PlayerAnimator::Describe(engine::TypeBuilder<PlayerAnimator>& type) {
  type.Field("_animator", &PlayerAnimator::_animator);
}

void PlayerAnimator::OnStart() {
  const engine::Ref<Guy> guy = GetComponent<Guy>();
  guy->OnDead.Add(this, &PlayerAnimator::PlayDeadAnimation);
  guy->OnAlive.Add(this, &PlayerAnimator::ResetAnimation);
}

void PlayerAnimator::PlayDeadAnimation(engine::Vec3) { _animator->SetTrigger(Dead); }

void PlayerAnimator::ResetAnimation() {
  // Clears a trigger that no transition has used yet, which could otherwise start the death
  // animation after the revival.
  _animator->ResetTrigger(Dead);
  _animator->Play("PlayerIdle");
}

}  // namespace Ostrel
