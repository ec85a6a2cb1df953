/*
 * Turns damage into lost lives, deaths and revivals, and raises the events that others react to.
 * `WillHit` announces a shot and lets a sequence wait out its flight; `Hit` then stores the new
 * life count and the dead flag before it raises `OnHit`, so listeners already see the result.
 */
#include "game/level/characters/guy.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/sequence.h"

namespace Ostrel {

using Corvana::Services::DevTools::Sequence;

void Guy::Describe(engine::TypeBuilder<Guy>& type) {
  type.Field("aimAnchor", &Guy::aimAnchor)
      .Field("_lifeCount", &Guy::_lifeCount)
      .Field("priority", &Guy::priority)
      .Property("IsDead", &Guy::IsDead)
      .Operation("Hit", &Guy::Hit);
}

void Guy::SetLifeCount(int lives) {
  _lifeCount = std::max(lives, 0);
  SetIsDead(_lifeCount == 0);
}

void Guy::SetIsDead(bool dead) {
  if (_isDead && !dead) {
    IsOmaewa = false;
    OnAlive.Raise();
  }
  _isDead = dead;
}

void Guy::SetOutOfPlay(bool out) {
  _isOutOfPlay = out;
  IsOmaewa = false;
}

void Guy::WillHit(int damage, const engine::Transform& shooter, float delay) {
  if (_isOutOfPlay) return;
  const engine::Vec3 hitDirection = engine::Normalized(GetTransform().Position() - shooter.Position());
  // Set before the event, so its listeners can read it: with 3 lives, a damage of 3 marks him and
  // a damage of 2 doesn't.
  IsOmaewa = _lifeCount - damage <= 0;
  OnWillHit.Raise(hitDirection);
  Sequence::Run(
      [self = engine::Ref<Guy>(this), damage, hitDirection] {
        // The guy may be destroyed while the shot is in flight, hence the test.
        if (self) self->Hit(damage, hitDirection);
      },
      delay);
}

void Guy::Hit(int damage, engine::Vec3 hitDirection) {
  if (_isOutOfPlay) return;
  SetLifeCount(_lifeCount - damage);
  OnHit.Raise(hitDirection);
  if (!_isDead) return;

  if (const auto body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
  OnDead.Raise(hitDirection);
  Impulse(hitDirection);
}

}  // namespace Ostrel
