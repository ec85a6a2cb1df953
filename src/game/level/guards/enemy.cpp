/*
 * Runs a guard from start to death: he shoots and patrols from the start, his gun is locked while
 * the stage is not running, and his death pays the bounty.
 */
#include "game/level/guards/enemy.h"

#include "engine/scene/scene_object.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/paths/patrol.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel {

void Enemy::Describe(engine::TypeBuilder<Enemy>& type) {
  type.Field("_stageIsRunning", &Enemy::_stageIsRunning)
      .Property("IsKiller", &Enemy::IsKiller)
      .Operation("Kill", &Enemy::Kill);
}

void Enemy::OnEnable() {
  // The guy and the shooter may sit on a parent, while the patrol is optional.
  _guy = GetComponentInParent<Guy>();
  _guyShooter = GetComponentInParent<GuyShooter>();
  _pathFollower = GetComponent<Patrol>();
}

void Enemy::OnStart() {
  _guy->OnDead.Add(this, &Enemy::Kill);
  _guyShooter->OnShoot.Add(this, &Enemy::OnShoot);
  _guyShooter->SetIsShooting(true);
  if (_pathFollower) _pathFollower->Play();
}

void Enemy::OnUpdate() {
  if (!_guyShooter) return;
  if (_stageIsRunning->Value) {
    _guyShooter->Unlock();
  } else {
    _guyShooter->Lock();
  }
}

void Enemy::OnPhysicsStep() {
  // Repeated at each physics step, so a patrol that is played again stops at the next one.
  if (_pathFollower && (_isKiller || _guy->IsDead())) _pathFollower->Stop();
}

void Enemy::Kill(engine::Vec3) { _bounty.Pay(); }

}  // namespace Ostrel
