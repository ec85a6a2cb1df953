#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

class WeaponData;

namespace Ostrel {

class Guy;

/// Aims and fires by itself. It picks the best target in its weapon's reach, keeps it for as long as nothing comes
/// between them, even out of reach, and starts over after every shot.
class GuyShooter final : public engine::Behaviour {
 public:
  /// Sight runs this far above the characters' feet.
  static constexpr float kSightHeight = 1.0f;

  static void Describe(engine::TypeBuilder<GuyShooter>& type);

  /// Whether it may fire. It aims either way.
  bool IsShooting() const { return _isShooting; }
  void SetIsShooting(bool shooting) { _isShooting = shooting; }
  void StartFire() { _isShooting = true; }
  void StopFire() { _isShooting = false; }

  /// A locked shooter is frozen, target and timers included.
  void Lock() { _isLocked = true; }
  void Unlock() { _isLocked = false; }
  /// Gives up the aim under way, if any.
  void DropTarget();

  /// Also puts the weapon into the hands of the character's model.
  void SetWeapon(engine::Ref<WeaponData> weapon);

  engine::Ref<Guy> GetCurrentTarget() const { return _target; }
  float AimingTime() const { return _aimingTime; }
  float AimingProgress() const { return _aimingProgress; }
  bool IsAiming() const { return _aimingProgress > 0.0f; }
  bool IsTargetFound() const { return _isTargetFound; }
  void SetIsTargetFound(bool found) { _isTargetFound = found; }
  bool IsTargetAimed() const { return _isTargetAimed; }
  engine::LayerMask AimingObstacles() const { return _whatIsAimingObstacle; }

  engine::Ref<WeaponData> Weapon;

  engine::Event<engine::Ref<Guy>> OnFindTarget;
  /// Follows every shot too. The handle is dead when the target was destroyed.
  engine::Event<engine::Ref<Guy>> OnLostTarget;
  engine::Event<engine::Ref<Guy>> OnTargetAimed;
  engine::Event<int, engine::Ref<Guy>> OnShoot;  ///< With the damage.

 private:
  void OnWake() override;
  void OnUpdate() override;

  void UpdateFireRateTimer();
  void GatherTargets();
  bool IsUnvisibleEnemy(const Guy& guy) const;
  void Engage();
  void Aim();
  void Fire();
  void Unaim();
  float FirePeriod() const;

  engine::LayerMask _whatIsTarget;
  engine::LayerMask _whatIsAimingObstacle;
  float _aimingTime = 0.7f;  ///< Game seconds before every shot.
  engine::Ref<Guy> _guy;
  engine::Ref<Guy> _target;
  std::optional<engine::Ref<Guy>> _previousTarget;  ///< The target as this frame began, even if since destroyed.
  std::vector<engine::Ref<Guy>> _targets;           ///< This frame's candidates, best first.
  std::vector<engine::RayHit> _touched;             ///< Scratch space for the sweep.
  float _fireRateTimer = 0.0f;                      ///< Seconds banked towards the next shot.
  float _currentAimingTime = 0.0f;
  float _aimingProgress = 0.0f;
  bool _isShooting = false;
  bool _isTargetFound = false;
  bool _isTargetAimed = false;
  bool _isLocked = false;
};

}  // namespace Ostrel
