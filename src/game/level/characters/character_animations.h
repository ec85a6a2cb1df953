#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Ostrel {
class Guy;
class GuyShooter;
}  // namespace Ostrel

class CharacterIK;
class WeaponData;

/// Works out a character's pose from its movement and its shooter's target, and turns the model. It never moves the
/// character.
class CharacterAnimations final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CharacterAnimations>& type);

  void Shoot();
  void SetWeapon(const WeaponData& weapon);

  /// Towards the target, or else the way the character should face.
  engine::Quat TargetRotation() const { return _targetRotation; }
  /// The model's heading.
  engine::Quat RotationSmoothed() const { return _rotationSmoothed; }

  engine::Ref<engine::Transform> defaultBodyTarget;  ///< When set, the character aims here whenever it has no target.
  bool canCover = false;
  bool isOstrel = false;  ///< Sneaks instead of walking.
  float walkAnimationSpeedMultiplier = 5.0f;
  float coverDetectionRange = 0.5f;
  engine::Ref<engine::Transform> rightHandIKTarget;  ///< Where the hands hold a pistol at rest.
  engine::Ref<engine::Transform> leftHandIKTarget;

 private:
  void OnWake() override;
  void OnPhysicsStep() override;

  std::optional<engine::Vec3> FindCoverNormal(engine::Vec3 position) const;
  bool IsSpyWalking() const { return isOstrel && _isMoving && !_isAiming && !_isCover; }
  void FeedAnimator();
  void Turn(engine::Vec3 aim);
  void SetGoals();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<CharacterIK> _characterIk;
  engine::Ref<Ostrel::GuyShooter> _guyShooter;
  engine::Ref<Ostrel::Guy> _target;
  engine::LayerMask _coverMask;
  bool _isCover = false;
  bool _isMoving = false;
  bool _isAiming = false;
  std::optional<engine::Vec3> _lastPosition;  ///< At the previous physics step.
  engine::Vec3 _movement{};                   ///< Since the previous physics step.
  engine::Vec3 _facing{};                     ///< Of any length; zero leaves the heading alone.
  engine::Quat _targetRotation = engine::kNoRotation;
  engine::Quat _rotationSmoothed = engine::kNoRotation;
};
