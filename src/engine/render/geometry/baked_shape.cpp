#include "engine/render/geometry/baked_shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/base/global.h"

namespace engine {
namespace {

constexpr float kFinestTolerance = 0.00075f;
/// Shapes that nothing shows are kept for the next floor, until an animated size has made this many.
constexpr size_t kCacheLimit = 4096;

struct BakedShapes {
  std::unordered_multimap<size_t, std::shared_ptr<BakedShape>> byHash;
};

size_t Hash(std::span<const ShapePart> parts) {
  size_t hash = 0;
  for (const ShapePart& part : parts)
    for (int axis = 0; axis < 3; ++axis) hash = hash * 31 + std::hash<float>()(part.size[axis] + part.at[axis] * 7);
  return hash;
}

/// Calls `place` with the matrix of the part, and with that of its mirror image if it has one.
template <class Place>
void ForEachCopy(const ShapePart& part, Place place) {
  const Mat4 matrix = glm::translate(Mat4(1), part.at) * glm::mat4_cast(Euler(part.rotation));
  place(matrix);
  if (part.mirror) place(glm::scale(Mat4(1), Vec3(-1, 1, 1)) * matrix);
}

/// A shadow needs no normals, so faces can share their corners.
void Weld(Geometry& geometry) {
  std::map<std::tuple<float, float, float>, uint32_t> known;
  std::vector<Vertex> welded;
  for (uint32_t& index : geometry.indices) {
    const Vertex& vertex = geometry.vertices[index];
    const auto [entry, isNew] = known.try_emplace({vertex.position.x, vertex.position.y, vertex.position.z},
                                                  static_cast<uint32_t>(welded.size()));
    if (isNew) welded.push_back(vertex);
    index = entry->second;
  }
  geometry.vertices = std::move(welded);
}

}  // namespace

std::shared_ptr<BakedShape> BakedShape::Of(std::span<const ShapePart> parts) {
  auto& cache = Global<BakedShapes>().byHash;
  const size_t hash = Hash(parts);
  for (auto [entry, end] = cache.equal_range(hash); entry != end; ++entry) {
    const std::vector<ShapePart>& known = entry->second->_parts;
    if (std::equal(known.begin(), known.end(), parts.begin(), parts.end())) return entry->second;
  }
  if (cache.size() >= kCacheLimit)
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  return cache.emplace(hash, std::make_shared<BakedShape>(parts))->second;
}

BakedShape::BakedShape(std::span<const ShapePart> parts) : _parts(parts.begin(), parts.end()) {
  for (const ShapePart& part : _parts) {
    const bool flat = part.mesh == Primitive::Quad || part.mesh == Primitive::Disc;
    const float widest = std::max(part.taper, 1.0f);
    const Vec3 half = glm::abs(part.size) * Vec3(widest, flat ? 0 : 1, widest) * 0.5f;
    ForEachCopy(part, [&](const Mat4& matrix) { _extent.Add(Extent{-half, half}.Transformed(matrix)); });
    _translucent |= part.color.a < 1;
  }
}

const Geometry& BakedShape::At(Detail detail) {
  const int level = std::clamp(std::ilogb(detail.tolerance / kFinestTolerance), 0, kLevels - 1);
  std::optional<Geometry>& geometry = (detail.forShadow ? _shadows : _visible)[level];
  if (!geometry) geometry = Bake({std::ldexp(kFinestTolerance, level), detail.forShadow});
  return *geometry;
}

Geometry BakedShape::Bake(Detail detail) const {
  Geometry baked, primitive;
  // Glass comes last, so that it blends over the rest of its own shape; it casts no shadow.
  for (const bool glass : {false, true}) {
    for (const ShapePart& part : _parts) {
      if ((part.color.a < 1) != glass || (glass && detail.forShadow)) continue;
      BuildPrimitive(part, detail, primitive);
      if (detail.forShadow) Weld(primitive);
      ForEachCopy(part, [&](const Mat4& matrix) { baked.Append(primitive, matrix); });
    }
  }
  baked.vertices.shrink_to_fit();
  return baked;
}

}  // namespace engine
