#pragma once

#include <array>

#include "engine/render/geometry/geometry.h"

namespace engine {

/// The matrix of a position and a rotation.
inline Mat4 PoseOf(Vec3 position, Quat rotation) {
  Mat4 pose = glm::mat4_cast(rotation);
  pose[3] = Vec4(position, 1);
  return pose;
}

/// One point of view for one pass: a camera's, the sun's, or that of a model's picture.
class View {
 public:
  /// `pose` places the eye in the world, looking along its +Z; it has no scale.
  View(const Mat4& pose, const Mat4& projection, int pixelHeight, bool forShadow = false);

  const Mat4& WorldToClip() const { return _worldToClip; }
  Vec3 Right() const { return Vec3(_pose[0]); }
  Vec3 Up() const { return Vec3(_pose[1]); }
  Vec3 Forward() const { return Vec3(_pose[2]); }
  Vec3 Eye() const { return Vec3(_pose[3]); }
  bool IsForShadow() const { return _forShadow; }
  /// The world height of a pixel: at a depth of 1, if the view has perspective.
  float PixelSize() const { return _pixelSize; }

  /// May answer true for a box just outside a corner of the view.
  bool Sees(const Extent& extent) const;
  float DepthOf(const Vec3& point) const { return glm::dot(point - Eye(), Forward()); }
  /// The depths of the nearest and the farthest corner of `extent`.
  float NearDepthOf(const Extent& extent) const {
    return DepthOf(extent.Centre()) - glm::dot(glm::abs(Forward()), extent.Half());
  }
  float FarDepthOf(const Extent& extent) const {
    return DepthOf(extent.Centre()) + glm::dot(glm::abs(Forward()), extent.Half());
  }
  /// How far, in world units, a surface inside `extent` may stray from its true shape before it shows.
  float ToleranceAt(const Extent& extent) const;
  /// The corners of the viewed volume, cut off at `depth`. Bits 0, 1 and 2 of an index mean right, top and far.
  std::array<Vec3, 8> Corners(float depth) const;

 private:
  Mat4 _pose;
  Mat4 _worldToClip;
  std::array<Vec4, 6> _planes;  ///< Facing inwards.
  float _pixelSize;
  bool _perspective;
  bool _forShadow;
};

}  // namespace engine
