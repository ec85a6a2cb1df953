/*
 * Turns elapsed seconds into a phase, counted in passes over the curve, and the phase into a pose.
 * Prediction and movement share these two steps: Foresee changes nothing, while Advance stores the
 * new phase and then applies the pose that belongs to it.
 */
#include "game/level/paths/path_follower.h"

#include <cmath>

#include "engine/animation/bezier_path.h"
#include "engine/math/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void PathFollower::Describe(engine::TypeBuilder<PathFollower>& type) {
  type.Base<Patrol>()
      .Field("_pathCurve", &PathFollower::_pathCurve)
      .Field("_loopTime", &PathFollower::_loopTime)
      .Field("_startDistance", &PathFollower::_startDistance)
      .Field("_pingPong", &PathFollower::_pingPong)
      .Field("_isUpdatingRotation", &PathFollower::_isUpdatingRotation)
      .Field("_curve", &PathFollower::_curve)
      .Field("_rigidbody", &PathFollower::_rigidbody);
}

void PathFollower::OnStart() {
  // Has to come before Foresee below, since both PhaseAfter and PoseAt read the flag.
  if (_pathCurve->IsClosed()) _pingPong = false;
  _currentDistUnit = _startDistance;
  // Stand on the curve from the first frame, rather than look out from where the template left us.
  const Pose pose = Foresee(0.0f);
  GetTransform().SetPosition(pose.position);
  GetTransform().SetRotation(pose.rotation);
}

float PathFollower::PhaseAfter(float seconds) const {
  const float passes = _pingPong ? 2.0f : 1.0f;
  const float phase = _currentDistUnit + (_loopTime > 0.0f ? seconds / _loopTime : 0.0f);
  // Wraps so that an exact end stays an end instead of becoming 0. With one pass, 2.5 becomes 0.5
  // but 2.0 becomes 1.0; there and back, 2.5 also becomes 0.5 while 2.0 is left alone.
  return phase > passes ? phase - passes * (std::ceil(phase / passes) - 1.0f) : phase;
}

Patrol::Pose PathFollower::PoseAt(float phase) const {
  const bool returning = phase > 1.0f;
  // The way back mirrors the phase, so 1.25 reads the curve at 0.75, the same spot as on the way
  // out.
  const float distance = _pathCurve->Length() * _curve.Evaluate(returning ? 2.0f - phase : phase);
  const auto rule = _pingPong ? engine::WrapMode::PingPong : engine::WrapMode::Loop;
  Pose pose{_pathCurve->PointAtDistance(distance, rule), GetTransform().Rotation()};
  if (_isUpdatingRotation) {
    // A curve's own rotation lies on its side: its up is the normal, which points across a level path.
    pose.rotation =
        _pathCurve->RotationAtDistance(distance, engine::WrapMode::Loop) * engine::AngleAxis(90.0f, engine::kForward);
    // The mirrored distance still gives the heading of the way out, hence the half turn.
    if (returning) pose.rotation *= engine::AngleAxis(180.0f, engine::kUp);
  }
  return pose;
}

void PathFollower::Advance(float seconds) {
  _currentDistUnit = PhaseAfter(seconds);
  const Pose pose = PoseAt(_currentDistUnit);
  if (_rigidbody) {
    _rigidbody->MovePosition(pose.position);
    if (_isUpdatingRotation) _rigidbody->MoveRotation(pose.rotation);
  } else {
    GetTransform().SetPosition(pose.position);
    if (_isUpdatingRotation) GetTransform().SetRotation(pose.rotation);
  }
}
