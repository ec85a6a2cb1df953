/*
 * Shows the agent's aim with a cross hair, a line to the target and slowed time. The shooter's
 * events set two flags, one for aiming and one for a locked target, and OnLateUpdate follows the
 * target while either is set. Init returns everything to rest, also when the agent comes alive
 * again.
 */
#include "game/level/agent/player_aim_display.h"

#include <array>

#include "engine/math/math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/cross_hair.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/effects/time_controller.h"

namespace {

constexpr float kAimingTimeScale = 0.33f;
constexpr float kSlowDownTime = 0.25f;
constexpr float kSpeedUpTime = 0.1f;
constexpr auto kEasing = TimeController::Easing::CircularEaseIn;
constexpr float kShakeAmplitude = 0.1f;
constexpr float kShakeTime = 0.25f;
constexpr float kChestHeight = 1.33f;

}  // namespace

void PlayerAimDisplay::Describe(engine::TypeBuilder<PlayerAimDisplay>& type) {
  type.Operation("Init", &PlayerAimDisplay::Init);
}

void PlayerAimDisplay::OnWake() {
  // Show switches this object off, so a search without inactive objects could miss it.
  _crossHair = engine::FindObjectOfType<CrossHair>(engine::Inactive::Include);
  _timeController = engine::FindObjectOfType<TimeController>();
  _playerShooter = GetComponent<Ostrel::GuyShooter>();
  _lineRenderer = GetComponentInChildren<engine::LineRenderer>(engine::Inactive::Include);
}

void PlayerAimDisplay::OnStart() {
  _playerShooter->OnFindTarget.Add(this, &PlayerAimDisplay::OnFindTarget);
  _playerShooter->OnTargetAimed.Add(this, &PlayerAimDisplay::OnTargetAimed);
  _playerShooter->OnLostTarget.Add(this, &PlayerAimDisplay::OnLostTarget);
  _playerShooter->OnShoot.Add(this, &PlayerAimDisplay::OnShoot);
  GetComponent<Ostrel::Guy>()->OnAlive.Add(this, &PlayerAimDisplay::Init);
  Show(false);
}

void PlayerAimDisplay::Init() {
  _timeController->SetTimeScale(1.0f, true);
  // Tested before the flags are cleared, so the cross hair is told of a loss only if it had a
  // target.
  if (_isAiming || _isLocked) _crossHair->LooseTarget();
  _isAiming = _isLocked = false;
  Show(false);
}

void PlayerAimDisplay::Show(bool shown) {
  _crossHair->Owner().SetActive(shown);
  _lineRenderer->Owner().SetActive(shown);
}

void PlayerAimDisplay::OnFindTarget(engine::Ref<Ostrel::Guy> guy) {
  _isAiming = true;
  _isLocked = false;
  _target = guy->aimAnchor;
  Show(true);
  _crossHair->SetAimDuration(_playerShooter->AimingTime());
  _crossHair->Aim();
  // Eases towards 0.33, at which one game second lasts about three real ones.
  _timeController->LerpTimeScale(kAimingTimeScale, kSlowDownTime, kEasing);
}

void PlayerAimDisplay::OnTargetAimed(engine::Ref<Ostrel::Guy>) {
  _crossHair->Lock();
  _isAiming = false;
  _isLocked = true;
}

void PlayerAimDisplay::OnLostTarget(engine::Ref<Ostrel::Guy>) {
  _isAiming = false;
  _crossHair->LooseTarget();
  // Hides only the line; the cross hair's object stays active after LooseTarget.
  _lineRenderer->Owner().SetActive(false);
  _timeController->LerpTimeScale(1.0f, kSpeedUpTime, kEasing);
}

void PlayerAimDisplay::OnShoot(int, engine::Ref<Ostrel::Guy>) {
  _crossHair->Shoot();
  // Looked up at each shot, and a scene without a camera controller simply gets no shake.
  if (const auto camera = engine::FindObjectOfType<Ostrel::CameraController>())
    camera->Shake(kShakeAmplitude, kShakeTime);
  _timeController->SetTimeScale(1.0f, true);
}

void PlayerAimDisplay::OnLateUpdate() {
  // The target is not cleared when an aim ends, so the flags are needed besides the null test.
  if (!_target || !(_isAiming || _isLocked)) {
    _crossHair->SetProgress(0.0f);
    return;
  }
  const engine::Vec3 target = _target->Position();
  _crossHair->SetPosition(target);
  _crossHair->SetProgress(_playerShooter->AimingProgress());
  // Starts at the chest, not the feet: an agent at height 0 gets a line from 1.33.
  _lineRenderer->SetPoints(std::array{GetTransform().Position() + engine::kUp * kChestHeight, target});
}
