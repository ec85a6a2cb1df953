#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class BezierPath;
}  // namespace engine

namespace Rovakin {

/// One curve of a chain of curves, with distances that run across the chain in both directions.
class PathPortion final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PathPortion>& type);

  engine::Ref<engine::BezierPath> PathCurve() const { return _pathCurve; }
  engine::Ref<engine::BezierPath> GetPathCurve() const { return _pathCurve; }
  bool HaveNextPathPortion() const { return static_cast<bool>(NextPathPortion); }
  void SetNextPathPortion(engine::Ref<PathPortion> portion) { NextPathPortion = portion; }
  void SetPreviousPathPortion(engine::Ref<PathPortion> portion) { PreviousPathPortion = portion; }

  /// The curve that lies `distance` from this portion's start; empty beyond either end of the chain.
  engine::Ref<engine::BezierPath> GetPathAtDistance(float distance) const { return Locate(distance).curve; }
  /// How far into that curve it lies, clamped to the chain.
  float GetDistancePathAtDistance(float distance) const { return Locate(distance).distance; }

  engine::Ref<PathPortion> NextPathPortion;
  engine::Ref<PathPortion> PreviousPathPortion;

 private:
  struct Place {
    engine::Ref<engine::BezierPath> curve;
    float distance;
  };

  void OnWake() override;
  Place Locate(float distance) const;

  engine::Ref<engine::BezierPath> _pathCurve;
};

}  // namespace Rovakin
