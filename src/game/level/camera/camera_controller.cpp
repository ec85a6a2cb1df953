/*
 * Damps one node towards a follow position and another towards a look rotation, a step at a time
 * in the physics step. Changing settings or targets just alters what later steps aim for, while a
 * snap skips the damping. `RecordBaseState` stores a base state, `Reset` restores it, and
 * game-flow events switch between it and the view for a loss. Shakes and floor transitions are
 * routines that run beside the physics step, so `_locked` does not stop them.
 */
#include "game/level/camera/camera_controller.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/easings.h"
#include "game/level/camera/quaternion_util.h"
#include "game/level/flow/game_flow.h"

namespace Ostrel {

namespace {

namespace Easings = Corvana::Services::GameTools::Easings;

// Seconds, for following and turning alike; twenty times the default of 0.03, so the camera drifts
// into the loss view.
constexpr float kLossSmoothTime = 0.6f;

}  // namespace

void CameraController::Describe(engine::TypeBuilder<CameraController>& type) {
  type.Field("_screenShakeTransform", &CameraController::_screenShakeTransform)
      .Field("_translationTransform", &CameraController::_translationTransform)
      .Field("_rotationTransform", &CameraController::_rotationTransform)
      .Field("_smoothTranslation", &CameraController::_smoothTranslation)
      .Field("_smoothRotation", &CameraController::_smoothRotation)
      .Field("_cameraSettings", &CameraController::_cameraSettings)
      .Field("_cameraLooseSettings", &CameraController::_cameraLooseSettings)
      .Field("_followTarget", &CameraController::_followTarget)
      .Field("_lookAtTarget", &CameraController::_lookAtTarget)
      .Field("cameraTriggerCount", &CameraController::cameraTriggerCount)
      .Operation("SnapPosition", &CameraController::SnapPosition)
      .Operation("SnapRotation", &CameraController::SnapRotation)
      .Operation("Reset", &CameraController::Reset)
      .Operation("ResetToOrigin", &CameraController::ResetToOrigin)
      .Operation("Lock", &CameraController::Lock)
      .Operation("Unlock", &CameraController::Unlock)
      .Operation("Shake", &CameraController::Shake)
      .Operation("FloorTransition", &CameraController::FloorTransition);
}

void CameraController::OnStart() {
  SnapRotation();
  SnapPosition();
  GameFlow::Event::OnLooseGame().Add(this, &CameraController::OnLooseGame);
  GameFlow::Event::OnStartGame().Add(this, &CameraController::OnStartGame);
  GameFlow::Event::OnGoHome().Add(this, &CameraController::OnStartGame);
}

void CameraController::OnPhysicsStep() {
  if (_locked) return;
  const float step = engine::Time::FixedStep();
  // Damping in local space keeps the offset of the shaking parent node out of the spring.
  _translationTransform->SetLocalPosition(engine::SmoothDamp(
      _translationTransform->LocalPosition(), GetTargetPosition(), _translationVelocity, _smoothTranslation, step));
  _rotationTransform->SetLocalRotation(QuaternionUtil::SmoothDamp(
      _rotationTransform->LocalRotation(), GetTargetRotation(), _rotationVelocity, _smoothRotation, step));
}

engine::Vec3 CameraController::GetTargetPosition() const {
  // Without a follow target the node's own position is the goal, so it has nowhere to go.
  return _followTarget ? GetTargetPosition(*_followTarget, *_cameraSettings) : _translationTransform->LocalPosition();
}

engine::Vec3 CameraController::GetTargetPosition(const engine::Transform& target, const CameraSettings& settings) {
  // The offset is added unscaled. A target at (3, 0, 10) with a `sidewaysFollow` of 0.2 and an
  // offset of (0, 8, -6) gives (0.6, 8, 4).
  return target.Position() * engine::Vec3(settings.sidewaysFollow, 1, 1) + settings.translationOffset;
}

// `target` decides whether there is anything to look at, but a set `_lookAtTarget` is looked at in
// its place. `rotationOffset` counts only when `target` is null.
engine::Quat CameraController::GetTargetRotation(engine::Ref<engine::Transform> target,
                                                 const CameraSettings& settings) const {
  if (!target) return engine::Euler(settings.rotationOffset);
  return engine::LookRotation((_lookAtTarget ? _lookAtTarget : target)->Position() - _rotationTransform->Position());
}

void CameraController::SnapPosition() {
  _translationTransform->SetPosition(GetTargetPosition());
  // Speed left from before the jump would carry the camera off its goal on the next step.
  _translationVelocity = {};
}

void CameraController::SnapRotation() {
  _rotationTransform->SetRotation(GetTargetRotation());
  _rotationVelocity = engine::kNoRotation;
}

void CameraController::SetFollowSmoothness(float smoothTime) {
  if (smoothTime == 0.0f) SnapPosition();
  _smoothTranslation = smoothTime;
}

void CameraController::SetLookAtSmoothness(float smoothTime) {
  if (smoothTime == 0.0f) SnapRotation();
  _smoothRotation = smoothTime;
}

// Moves nothing itself unless a base smooth time is 0; otherwise later physics steps glide the
// camera back.
void CameraController::Reset() {
  _followTarget = _baseFollow;
  _lookAtTarget = _baseLookAt;
  SetFollowSmoothness(_baseFollowSmoothness);
  SetLookAtSmoothness(_baseLookAtSmoothness);
  _cameraSettings = _baseSettings;
}

void CameraController::ResetToOrigin() {
  _translationTransform->SetPosition(_basePosition);
  _rotationTransform->SetRotation(_baseRotation);
}

void CameraController::RecordBaseState() {
  _baseSettings = _cameraSettings;
  _baseLookAt = _lookAtTarget;
  _baseFollow = _followTarget;
  _baseFollowSmoothness = _smoothTranslation;
  _baseLookAtSmoothness = _smoothRotation;
  _basePosition = _translationTransform->Position();
  _baseRotation = _rotationTransform->Rotation();
}

void CameraController::OnStartGame() {
  // Overrides have to go before the state is recorded, or they would become the new base.
  Reset();
  cameraTriggerCount = 0;
  RecordBaseState();
}

void CameraController::OnLooseGame() {
  cameraTriggerCount = 0;
  Reset();
  // Must come after `Reset`, which puts back the base smooth times and settings.
  _smoothTranslation = _smoothRotation = kLossSmoothTime;
  _cameraSettings = _cameraLooseSettings;
}

engine::Routine CameraController::ShakeRoutine(float amplitude, float duration) {
  for (float time = 0.0f; time < duration; time += engine::Time::RealDelta()) {
    // Each offset is set afresh from the origin, not added to the last, so shaking cannot make the
    // camera drift.
    _screenShakeTransform->SetPosition(engine::Vec3(engine::Random::Shared().InsideUnitCircle() * amplitude, 0.0f));
    co_await engine::NextFrame{};
  }
  _screenShakeTransform->SetPosition({});
}

engine::Routine CameraController::FloorTransitionRoutine(float duration) {
  const engine::Ref<engine::Transform> pivot = _lookAtTarget;
  if (!pivot) co_return;

  CameraSettings opposite;
  opposite.translationOffset = _baseSettings->translationOffset * engine::Vec3(1.0f, 1.0f, -1.0f);
  opposite.rotationOffset = _baseSettings->rotationOffset;
  opposite.rotationOffset.y = 180.0f;

  const engine::Vec3 arm = _translationTransform->Position() - pivot->Position();
  const float radius = std::hypot(arm.x, arm.z);
  // The pivot's position is read anew each frame, so the arc moves along with it. A duration of 0
  // skips the loop and leaves the camera alone.
  for (float time = 0.0f; pivot && time < duration; time += engine::Time::Delta()) {
    // Runs from -90 to 90 degrees: with a radius of 6 the camera starts at Z -6 from the pivot,
    // passes X +6 halfway and nears Z +6. Its height stays as it was.
    const float angle =
        glm::radians(-90.0f + 180.0f * Easings::Interpolate(time / duration, Easings::EasingFunctions::SineEaseInOut));
    const engine::Vec3 centre = pivot->Position();
    _translationTransform->SetPosition({centre.x + radius * std::cos(angle), _translationTransform->Position().y,
                                        centre.z + radius * std::sin(angle)});
    _rotationTransform->SetRotation(GetTargetRotation(pivot, opposite));
    co_await engine::NextFrame{};
  }
}

}  // namespace Ostrel
