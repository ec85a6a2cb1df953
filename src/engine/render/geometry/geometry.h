#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/color32.h"

namespace engine {

/// The one vertex layout of everything that a camera draws.
struct Vertex {
  Vec3 position{};
  Vec3 normal{0, 1, 0};
  Vec2 uv{};
  Color32 color;
  float glow = 0;  ///< 0 is lit by the sun, 1 shows the colour as it is.
};

/// Indexed triangles. A triangle's front is the side from which its corners run clockwise.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  uint32_t NextVertex() const { return static_cast<uint32_t>(vertices.size()); }

  /// Adds a copy of `source`, moved by `matrix` and multiplied by `tint`. A mirrored copy still faces outwards.
  void Append(const Geometry& source, const Mat4& matrix, Color32 tint = {});
  /// Adds the quad `centre` ± `right` ± `up`, showing the texture from `uvMin` to `uvMax`.
  void AddQuad(const Vec3& centre, const Vec3& right, const Vec3& up, Color32 color, Vec2 uvMin = {0, 0},
               Vec2 uvMax = {1, 1});
  /// Keeps the memory.
  void Clear();
};

/// An axis-aligned box round some geometry; empty until it is given a point.
struct Extent {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Half() const { return (max - min) * 0.5f; }

  void Add(const Vec3& point, float radius = 0) {
    min = glm::min(min, point - radius);
    max = glm::max(max, point + radius);
  }
  void Add(const Extent& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  /// The box round this box after an affine transformation.
  Extent Transformed(const Mat4& matrix) const;
};

/// The two coordinates of `position` across the axis that `normal` mostly points along, upright as seen from outside.
Vec2 PlanarUv(const Vec3& position, const Vec3& normal);

}  // namespace engine
