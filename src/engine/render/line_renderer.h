#pragma once

#include <span>
#include <vector>

#include "engine/base/growth.h"
#include "engine/render/renderer.h"

namespace engine {

/// A ribbon through some points, turned to the camera or lying flat.
class LineRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  void SetPoints(std::span<const Vec3> points) { AssignGrowing(_points, points); }

  DrawState State() const override;
  Extent WorldExtent() override;
  void Emit(Geometry& geometry, const View& view) override;

 private:
  const Material& DefaultMaterial() const override { return Material::DefaultTransparent(); }

  /// In world space. Indices wrap round a loop and stop at the ends of an open line.
  Vec3 PointAt(int index) const;
  /// The unit vector across a line that runs along `direction` at `point`.
  Vec3 Across(Vec3 point, Vec3 direction, const View& view) const;
  void EmitRibbon(Geometry& geometry, const View& view, int segments) const;
  void EmitDashes(Geometry& geometry, const View& view, int segments) const;

  std::vector<Vec3> _points;
  float _width = 0.1f;
  float _dash = 0, _gap = 0;  ///< World lengths; the line is solid unless both are set.
  bool _loop = false;
  bool _flat = false;
  bool _worldSpace = true;  ///< Otherwise the points move with the object.
};

}  // namespace engine
