/*
 * Runs the cycle of finding a target, aiming and firing, once per frame. `OnUpdate` banks time
 * towards the next shot, gathers the candidates and either keeps the current target or takes the
 * best new one; `Engage` then advances the aim and fires when aim, permission and fire rate all
 * agree. A shot ends in `Unaim`, so the next one has to be aimed from zero. `_previousTarget` ties
 * the steps together: comparing it with `_target` tells which finds and losses to report.
 */
#include "game/level/combat/guy_shooter.h"

#include <algorithm>
#include <optional>

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/characters/character_model.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/record/game_data_manager.h"

namespace Ostrel {

namespace {

constexpr float kFlightTimePerUnit = 0.025f;
constexpr float kDistancePerPriority = 1000.0f;
constexpr float kProgressBetweenTargets = 0.57f;  // Keeps `IsAiming` true while another target is waiting.

}  // namespace

void GuyShooter::Describe(engine::TypeBuilder<GuyShooter>& type) {
  type.Field("_whatIsTarget", &GuyShooter::_whatIsTarget)
      .Field("_whatIsAimingObstacle", &GuyShooter::_whatIsAimingObstacle)
      .Field("Weapon", &GuyShooter::Weapon)
      .Field("_aimingTime", &GuyShooter::_aimingTime)
      .Operation("StartFire", &GuyShooter::StartFire)
      .Operation("StopFire", &GuyShooter::StopFire)
      .Operation("Lock", &GuyShooter::Lock)
      .Operation("Unlock", &GuyShooter::Unlock)
      .Property("AimingProgress", &GuyShooter::AimingProgress);
}

void GuyShooter::OnWake() {
  _guy = GetComponent<Guy>();
  // Only an owner with a path controller takes its weapon from the player's record; others keep
  // the one from their data. Levels count from 1, so level 1 is entry 0.
  if (!GetComponent<PlayerPathController>()) return;
  const int level = GameDataManager::Instance()->GetUseWeapon();
  Weapon = PlayerSkinner::Instance()->_weaponData.at(static_cast<std::size_t>(level - 1));
}

void GuyShooter::SetWeapon(engine::Ref<WeaponData> weapon) {
  Weapon = weapon;
  // Hidden models are searched too. The weapon must not be null when there is a model, since it is
  // dereferenced here.
  if (const auto model = GetComponentInChildren<CharacterModel>(engine::Inactive::Include)) model->SetWeapon(*Weapon);
}

void GuyShooter::OnUpdate() {
  // Checked before the lock, so a locked shooter that dies still lets go. The candidates are
  // cleared first because `Unaim` derives the progress from their number.
  if (_guy->IsDead()) {
    _targets.clear();
    Unaim();
    return;
  }
  if (_isLocked || !Weapon) return;

  UpdateFireRateTimer();
  GatherTargets();
  // A destroyed target tests as null, but `_isTargetFound` is still set then, so the dead handle
  // is recorded and its loss can be reported.
  _previousTarget = _target || _isTargetFound ? std::optional(_target) : std::nullopt;

  if (_isTargetFound) {
    // Only sight is tested for a kept target, neither range nor angle. When it is lost, the code
    // below may take another in the same frame, and `OnLostTarget` comes before `OnFindTarget`.
    if (_target && !IsUnvisibleEnemy(*_target)) return Engage();
    Unaim();
  }
  _isTargetFound = !_targets.empty();
  _target = _isTargetFound ? _targets.front() : engine::Ref<Guy>();
  if (_isTargetFound) Engage();
}

float GuyShooter::FirePeriod() const { return 1.0f / Weapon->FireRate; }

void GuyShooter::UpdateFireRateTimer() {
  // The timer may pass the period by part of a frame, and `Fire` carries that surplus over. When
  // no shot follows it is cut back, so waiting never banks a second shot. `_targets` still holds
  // the previous frame's candidates here.
  if (_fireRateTimer <= FirePeriod()) {
    _fireRateTimer += engine::Time::Delta();
  } else if (!_isShooting || !_targets.empty()) {
    _fireRateTimer = FirePeriod();
  }
}

void GuyShooter::GatherTargets() {
  const engine::Vec3 position = GetTransform().Position();
  const float range = Weapon->Range;
  // Swept upwards, the sphere makes the reach a cylinder: a target's height doesn't count against it.
  engine::Physics::SphereCastAll(position - engine::kUp * (2.0f * range), range, engine::kUp, 4.0f * range,
                                 _whatIsTarget, _touched);

  _targets.clear();
  for (const engine::RayHit& hit : _touched) {
    const engine::Ref<Guy> guy = hit.collider->GetComponentInParent<Guy>();
    if (!guy || guy->IsDead() || guy->IsOmaewa || guy->IsOutOfPlay()) continue;
    // The weapon's angle is the whole cone: 90 allows 45 degrees to either side.
    if (engine::Angle(GetTransform().Forward(), guy->GetTransform().Position() - position) > Weapon->Angle / 2.0f)
      continue;
    if (!IsUnvisibleEnemy(*guy)) _targets.push_back(guy);
  }

  if (_targets.size() < 2) return;
  // Priority 2 at 30 units sorts as -1970, ahead of priority 1 at 5 units with -995. Equals keep
  // the order of the sweep.
  std::ranges::stable_sort(_targets, {}, [position](const engine::Ref<Guy>& guy) {
    return glm::distance(position, guy->GetTransform().Position()) -
           kDistancePerPriority * static_cast<float>(guy->priority);
  });
}

bool GuyShooter::IsUnvisibleEnemy(const Guy& guy) const {
  const engine::Vec3 position = GetTransform().Position();
  const engine::Vec3 line = guy.GetTransform().Position() - position;
  // The ray is as long as the distance to the guy, so an obstacle behind him doesn't count.
  return engine::Physics::Raycast(position + engine::kUp * kSightHeight, engine::Normalized(line), glm::length(line),
                                  _whatIsAimingObstacle)
      .has_value();
}

void GuyShooter::Engage() {
  Aim();
  // `Aim` raises events whose listeners can call `DropTarget`, so the target is tested again.
  if (_target && _isTargetAimed && _isShooting && _fireRateTimer >= FirePeriod()) Fire();
}

void GuyShooter::Aim() {
  const bool wasAimed = _isTargetAimed;
  _currentAimingTime = std::min(_currentAimingTime + engine::Time::Delta(), _aimingTime);
  _isTargetAimed = _currentAimingTime >= _aimingTime;
  // An aiming time of 0 counts as aimed at once and never reaches the division.
  _aimingProgress = _isTargetAimed ? 1.0f : _currentAimingTime / _aimingTime;

  if (_previousTarget != _target) OnFindTarget.Raise(_target);
  if (_isTargetAimed && !wasAimed) OnTargetAimed.Raise(_target);
}

void GuyShooter::Fire() {
  // A copy, because `Unaim` empties `_target` and the loss must still name him.
  const engine::Ref<Guy> target = _target;
  const float distance = glm::distance(target->GetTransform().Position(), GetTransform().Position());
  target->WillHit(Weapon->Damage, GetTransform(), distance * kFlightTimePerUnit);
  OnShoot.Raise(Weapon->Damage, target);
  // At a period of 0.5, a timer of 0.51 leaves 0.01 for the next shot. With no candidates left
  // this frame, it starts from 0.
  _fireRateTimer = _targets.empty() ? 0.0f : _fireRateTimer - FirePeriod();
  // Even a target found in this very frame must be reported lost.
  _previousTarget = target;
  Unaim();
}

void GuyShooter::Unaim() {
  _currentAimingTime = 0.0f;
  _isTargetFound = false;
  _target = {};
  _aimingProgress = _targets.size() > 1 ? kProgressBetweenTargets : 0.0f;
  if (_previousTarget) OnLostTarget.Raise(*_previousTarget);
}

void GuyShooter::DropTarget() {
  _targets.clear();
  // Taken afresh, since this can be called between frames, when the recorded target may be out of
  // date. It is emptied afterwards so that the same loss isn't reported twice.
  _previousTarget = _target ? std::optional(_target) : std::nullopt;
  Unaim();
  _previousTarget.reset();
}

}  // namespace Ostrel
