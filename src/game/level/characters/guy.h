#pragma once

#include "engine/base/event.h"
#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace Ostrel {

/// The life of a character or a barrel. All damage arrives here, and everything that reacts to it listens here.
class Guy final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Guy>& type);

  int LifeCount() const { return _lifeCount; }
  /// Never below 0; kills or revives accordingly, though only `Hit` announces a death.
  void SetLifeCount(int lives);
  bool IsDead() const { return _isDead; }
  /// A revival raises `OnAlive` before the flag is stored.
  void SetIsDead(bool dead);

  /// Out of play, nobody picks this guy and hits pass through: the agent, between runs.
  bool IsOutOfPlay() const { return _isOutOfPlay; }
  void SetOutOfPlay(bool out);

  /// Announces a shot that lands after `delay` seconds of game time.
  void WillHit(int damage, const engine::Transform& shooter, float delay);
  /// A hit on the dead raises `OnHit`, `OnDead` and `OnImpulse` all over again.
  void Hit(int damage, engine::Vec3 hitDirection);
  void Impulse(engine::Vec3 impulsion) { OnImpulse.Raise(impulsion); }

  engine::Ref<engine::Transform> aimAnchor;
  int priority = 1;       ///< Shooters prefer a higher priority at any distance.
  bool IsOmaewa = false;  ///< A shot on its way will kill, so shooters look elsewhere.

  // The first three carry the direction in which the hit travels.
  engine::Event<engine::Vec3> OnHit;
  engine::Event<engine::Vec3> OnWillHit;
  engine::Event<engine::Vec3> OnDead;
  engine::Event<engine::Vec3> OnImpulse;
  engine::Event<> OnAlive;

 private:
  int _lifeCount = 1;
  bool _isDead = false;
  bool _isOutOfPlay = false;
};

}  // namespace Ostrel
