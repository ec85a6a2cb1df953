#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A smooth line through points, walked by distance. The points are in the object's local space, so it must not sit on
/// what walks it; distances and results are in world space.
class BezierPath final : public Component {
 public:
  static void Describe(TypeBuilder<BezierPath>& type);

  bool IsClosed() const { return _closed; }
  float Length() const;
  Vec3 PointAtDistance(float distance, WrapMode wrap = WrapMode::Loop) const;

  /// Z points along the path and Y along its normal, which lies level and to the right. A further quarter turn about Z
  /// therefore stands a walker upright. A path of no length faces as its object does.
  Quat RotationAtDistance(float distance, WrapMode wrap = WrapMode::Loop) const;

  void OnFieldsChanged() override { _samples.clear(); }

 private:
  /// Local space.
  struct Sample {
    float distance = 0;
    Vec3 point{0};
    Vec3 direction = kForward;
  };

  const std::vector<Sample>& Samples() const;
  Sample SampleAt(float distance, WrapMode wrap) const;
  Vec3 HandleAt(std::size_t index) const;

  std::vector<Vec3> _points;
  bool _closed = false;
  float _smoothness = 0.35f;  ///< A handle's length, as a share of its leg's; 0 gives sharp corners.

  mutable std::vector<Sample> _samples;  ///< Made on first use.
};

}  // namespace engine
