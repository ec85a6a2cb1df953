#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "game/level/camera/camera_settings.h"

namespace Ostrel {

/// The level camera: a shake node resting at the origin, below it a node that follows, below that a node that looks.
/// Zones, a loss and the elevator override its settings, targets and smoothness; `Reset` brings back the base state.
class CameraController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CameraController>& type);

  void SnapPosition();
  void SnapRotation();
  void Reset();
  /// Back to the pose recorded with the base state.
  void ResetToOrigin();

  /// Smooth times, in seconds. Exactly 0 also snaps.
  void SetFollowSmoothness(float smoothTime);
  void SetLookAtSmoothness(float smoothTime);
  void SetSettings(engine::Ref<CameraSettings> settings) { _cameraSettings = settings; }
  void SetFollowTarget(engine::Ref<engine::Transform> target) { _followTarget = target; }
  void SetLookAtTarget(engine::Ref<engine::Transform> target) { _lookAtTarget = target; }
  /// What the camera follows after a `Reset`.
  void SetMainTarget(engine::Ref<engine::Transform> target) { _baseFollow = target; }

  /// A locked camera stays where it is.
  void Lock() { _locked = true; }
  void Unlock() { _locked = false; }

  bool IsFloorVisible() const { return _isFloorVisible; }
  void SetIsFloorVisible(bool visible) { _isFloorVisible = visible; }

  /// `duration` is real time. Shakes may overlap.
  void Shake(float amplitude, float duration) { StartRoutine(ShakeRoutine(amplitude, duration)); }
  /// Swings half a circle round the look-at target, from behind it to in front of it.
  void FloorTransition(float duration) { StartRoutine(FloorTransitionRoutine(duration)); }

  engine::Vec3 GetTargetPosition() const;
  static engine::Vec3 GetTargetPosition(const engine::Transform& target, const CameraSettings& settings);
  engine::Quat GetTargetRotation() const { return GetTargetRotation(_lookAtTarget, *_cameraSettings); }
  engine::Quat GetTargetRotation(engine::Ref<engine::Transform> target, const CameraSettings& settings) const;

  engine::Ref<CameraSettings> _cameraSettings;
  int cameraTriggerCount = 0;  ///< Settings zones that the agent is in.

 private:
  void OnWake() override { RecordBaseState(); }
  void OnStart() override;
  void OnPhysicsStep() override;

  void OnStartGame();
  void OnLooseGame();
  void RecordBaseState();
  engine::Routine ShakeRoutine(float amplitude, float duration);
  engine::Routine FloorTransitionRoutine(float duration);

  engine::Ref<engine::Transform> _screenShakeTransform;
  engine::Ref<engine::Transform> _translationTransform;
  engine::Ref<engine::Transform> _rotationTransform;
  float _smoothTranslation = 0.03f;
  float _smoothRotation = 0.03f;
  engine::Ref<CameraSettings> _cameraLooseSettings;
  engine::Ref<engine::Transform> _followTarget;
  engine::Ref<engine::Transform> _lookAtTarget;
  bool _isFloorVisible = false;
  engine::Quat _rotationVelocity{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Vec3 _translationVelocity{};
  bool _locked = false;

  engine::Ref<CameraSettings> _baseSettings;
  engine::Ref<engine::Transform> _baseLookAt;
  engine::Ref<engine::Transform> _baseFollow;
  float _baseFollowSmoothness = 0.0f;
  float _baseLookAtSmoothness = 0.0f;
  engine::Vec3 _basePosition{};
  engine::Quat _baseRotation = engine::kNoRotation;
};

}  // namespace Ostrel
