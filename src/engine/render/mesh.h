#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/geometry/geometry.h"

namespace engine {

/// Triangles that code builds. Rebuilding one every frame allocates nothing once it has reached its size.
class Mesh final : public Asset {
 public:
  static Ref<Mesh> Create(std::string name = {});

  void Clear();
  /// Comes first: it drops the triangles and texture coordinates. Normals point up until they are recalculated.
  void SetVertices(std::span<const Vec3> positions);
  /// One for each vertex, or `ArgumentError`.
  void SetUv(std::span<const Vec2> uv);
  /// Three vertex indices to a triangle, clockwise seen from its front. Throws `ArgumentError` for a bad list.
  void SetTriangles(std::span<const int> indices);
  void RecalculateNormals();

  const Geometry& GetGeometry() const { return _geometry; }
  int VertexCount() const { return static_cast<int>(_geometry.vertices.size()); }
  /// Always up to date.
  const Extent& LocalExtent() const { return _extent; }

 private:
  Geometry _geometry;
  Extent _extent;
};

}  // namespace engine
