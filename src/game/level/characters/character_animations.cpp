/*
 * Derives a pose from how far the character moved since the last physics step and from its
 * shooter's target. Each step settles the moving, aiming and cover flags and the facing first,
 * then feeds the animator, turns the model and sets the inverse-kinematics goals, all of which
 * read those results. Aiming rules out cover, and cover rules out sneaking.
 */
#include "game/level/characters/character_animations.h"

#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/physics/ray_fan.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/characters/character_ik.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"

namespace {

constexpr engine::AnimatorId kCover{"Cover"};
constexpr engine::AnimatorId kAiming{"Aiming"};
constexpr engine::AnimatorId kMoving{"Moving"};
constexpr engine::AnimatorId kSpyWalk{"SpyWalk"};
constexpr engine::AnimatorId kSpeed{"Speed"};

constexpr int kCoverProbes = 8;
constexpr float kStandingSpeed = 0.5f;  // Above it the walk plays forwards, below it backwards.
constexpr float kAimBias = 0.8f;        // How far the model turns from its way towards its target.
// The share of the remaining turn made in one physics step: of 90 degrees, 63 are left after one
// step and 44.1 after two.
constexpr float kTurnPerStep = 0.3f;
constexpr float kLongestStride = 1.0f;  // Further than this in one step, the character was put there.

}  // namespace

void CharacterAnimations::Describe(engine::TypeBuilder<CharacterAnimations>& type) {
  type.Field("defaultBodyTarget", &CharacterAnimations::defaultBodyTarget)
      .Field("canCover", &CharacterAnimations::canCover)
      .Field("isOstrel", &CharacterAnimations::isOstrel)
      .Field("walkAnimationSpeedMultiplier", &CharacterAnimations::walkAnimationSpeedMultiplier)
      .Field("coverDetectionRange", &CharacterAnimations::coverDetectionRange)
      .Field("rightHandIKTarget", &CharacterAnimations::rightHandIKTarget)
      .Field("leftHandIKTarget", &CharacterAnimations::leftHandIKTarget)
      .Operation("Shoot", &CharacterAnimations::Shoot);
}

void CharacterAnimations::OnWake() {
  _animator = GetComponent<engine::Animator>();
  _characterIk = GetComponent<CharacterIK>();
  _guyShooter = GetComponentInParent<Ostrel::GuyShooter>();
  _coverMask = engine::LayerMask::Named({"Obstacle"});
}

void CharacterAnimations::Shoot() { _animator->SetTrigger("Shoot"); }

void CharacterAnimations::SetWeapon(const WeaponData& weapon) {
  // The animator receives the enum's number, so renumbering the weapon types changes what it is
  // told.
  _animator->SetInteger("WeaponType", static_cast<int>(weapon.weaponType));
}

void CharacterAnimations::OnPhysicsStep() {
  const engine::Vec3 position = GetTransform().Position();
  // The first step has no previous position and counts as standing still.
  _movement = position - _lastPosition.value_or(position);
  _lastPosition = position;
  // The new position is already stored, so the next step measures from where the character was
  // put.
  if (glm::length(_movement) > kLongestStride) _movement = {};
  const engine::Vec3 direction = engine::Normalized(_movement);
  _isMoving = direction != engine::Vec3{};

  _target = _guyShooter->GetCurrentTarget();
  _isAiming = _target || defaultBodyTarget;
  const std::optional<engine::Vec3> cover = canCover && !_isAiming ? FindCoverNormal(position) : std::nullopt;
  _isCover = cover.has_value();

  engine::Vec3 aim{};
  if (_isAiming) {
    aim = (_target ? _target->GetTransform() : *defaultBodyTarget).Position() - position;
    // Keeps the facing on the line of movement, with the sign showing which way. Walking along +X
    // with the target straight behind gives a facing along -X, and so a backward walk.
    _facing = _isMoving ? direction * glm::dot(direction, engine::Normalized(aim)) : aim;
  } else {
    // A wall's normal turns the character's back to it. Standing in the open gives zero, which
    // keeps the heading.
    _facing = cover.value_or(direction);
  }

  FeedAnimator();
  if (_facing != engine::Vec3{}) Turn(aim);
  SetGoals();
}

// Casts rays 45 degrees apart, from one unit above the position and starting at world forward. The
// first hit in that order wins, even if a later ray would find a nearer wall.
std::optional<engine::Vec3> CharacterAnimations::FindCoverNormal(engine::Vec3 position) const {
  const engine::RayFan fan(position + engine::kUp, coverDetectionRange, _coverMask);
  for (int i = 0; i < kCoverProbes; ++i) {
    if (const auto hit =
            fan.Cast(engine::AngleAxis(360.0f * static_cast<float>(i) / kCoverProbes, engine::kUp) * engine::kForward))
      return hit->normal;
  }
  return std::nullopt;
}

void CharacterAnimations::FeedAnimator() {
  _animator->SetBool(kCover, _isCover);
  _animator->SetBool(kAiming, _isAiming);
  _animator->SetBool(kMoving, _isMoving);
  _animator->SetBool(kSpyWalk, IsSpyWalking());

  // In cover the back is to the wall, so walking is measured sideways. With a multiplier of 5, a
  // step of 0.06 ahead gives a speed of 0.8 and the same step backwards 0.2.
  const engine::Vec3 ahead = _isCover ? -GetTransform().Right() : engine::Normalized(_facing);
  const float speed = kStandingSpeed + glm::dot(_movement, ahead) * walkAnimationSpeedMultiplier;
  // Standing still leaves the last speed in place.
  if (speed != kStandingSpeed) _animator->SetFloat(kSpeed, speed);
}

void CharacterAnimations::Turn(engine::Vec3 aim) {
  _targetRotation = engine::LookRotation(_isAiming ? aim : _facing);
  const engine::Vec3 look = _isAiming ? glm::mix(_facing, aim, kAimBias) : _facing;
  // Uses X and Z alone, so the model stays upright. Walking along +Z with the target at (3, 0, 4)
  // mixes to (2.4, 0, 3.36), a heading of about 35.5 degrees, where the target lies at 36.9.
  const engine::Quat goal = engine::AngleAxis(glm::degrees(std::atan2(look.x, look.z)), engine::kUp);
  _rotationSmoothed = glm::slerp(GetTransform().Rotation(), goal, kTurnPerStep);
  GetTransform().SetRotation(_rotationSmoothed);
}

void CharacterAnimations::SetGoals() {
  CharacterIK& ik = *_characterIk;
  ik.IKBodyActive = _isAiming;
  ik.bodyTarget = _target ? _target->aimAnchor : defaultBodyTarget;

  // Hand goals are managed for this weapon type alone. Aiming releases both hands, and sneaking
  // releases the left one.
  if (!_guyShooter->Weapon || _guyShooter->Weapon->weaponType != WeaponData::WeaponType::Gun) return;
  ik.IKRightHandActive = !_isAiming;
  ik.rightHandTarget = rightHandIKTarget;
  ik.IKLeftHandActive = !_isAiming && !IsSpyWalking();
  ik.leftHandTarget = leftHandIKTarget;
}
