#pragma once

#include "engine/animation/curve.h"
#include "game/level/paths/patrol.h"

namespace engine {
class BezierPath;
class Rigidbody;
}  // namespace engine

/// Moves its object along a curve in a fixed time, round and round or there and back.
class PathFollower final : public Patrol {
 public:
  static void Describe(engine::TypeBuilder<PathFollower>& type);

 private:
  void OnStart() override;
  Pose Foresee(float seconds) const override { return PoseAt(PhaseAfter(seconds)); }
  void Advance(float seconds) override;

  float PhaseAfter(float seconds) const;
  Pose PoseAt(float phase) const;

  engine::Ref<engine::BezierPath> _pathCurve;
  float _loopTime = 3.0f;       ///< Seconds for one pass over the curve.
  float _startDistance = 0.0f;  ///< Starting phase, in passes.
  bool _pingPong = false;       ///< Ignored on a closed curve.
  bool _isUpdatingRotation = true;
  engine::Curve _curve = engine::Curve::Linear();  ///< From the phase within a pass to the share of the curve's length.
  engine::Ref<engine::Rigidbody> _rigidbody;       ///< When set, the object is moved through it.
  float _currentDistUnit = 0.0f;                   ///< The phase, in passes; above 1 on the way back.
};
