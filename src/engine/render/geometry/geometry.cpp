/*
 * Builds up indexed triangles by appending transformed copies and quads, and works out bounds and
 * texture coordinates for them. Whatever is added has its indices moved past the vertices already
 * there, so pieces never share vertices.
 */
#include "engine/render/geometry/geometry.h"

#include <cmath>

namespace engine {

void Geometry::Append(const Geometry& source, const Mat4& matrix, Color32 tint) {
  const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]), origin(matrix[3]);
  // A negative triple product means that the matrix turns the shape inside out, which affects both
  // normals and winding.
  const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
  // Cofactors keep normals upright under uneven scale. The vertex shader restores their length.
  const float side = mirrored ? -1.0f : 1.0f;
  // For a mirror in x, the cross products alone would turn y and z normals round instead of x;
  // `side` corrects that, so (1, 0, 0) becomes (-1, 0, 0) and (0, 1, 0) stays.
  const Vec3 normalX = glm::cross(y, z) * side, normalY = glm::cross(z, x) * side, normalZ = glm::cross(x, y) * side;

  const uint32_t base = NextVertex();
  vertices.insert(vertices.end(), source.vertices.begin(), source.vertices.end());
  const bool tinted = tint != Color32{};
  for (auto vertex = vertices.begin() + base; vertex != vertices.end(); ++vertex) {
    const Vec3 position = vertex->position, normal = vertex->normal;
    vertex->position = x * position.x + y * position.y + z * position.z + origin;
    vertex->normal = normalX * normal.x + normalY * normal.y + normalZ * normal.z;
    if (tinted) vertex->color = vertex->color * tint;
  }

  const size_t first = indices.size();
  indices.insert(indices.end(), source.indices.begin(), source.indices.end());
  for (size_t i = first; i < indices.size(); ++i) indices[i] += base;
  // Swapping two corners of each triangle restores the winding that mirroring reversed.
  if (mirrored)
    for (size_t i = first; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

// `right` and `up` reach from the centre to the edges, so they are half the quad's width and
// height. With right along +X and up along +Y, the normal points along -Z.
void Geometry::AddQuad(const Vec3& centre, const Vec3& right, const Vec3& up, Color32 color, Vec2 uvMin, Vec2 uvMax) {
  const uint32_t base = NextVertex();
  const Vec3 normal = glm::cross(up, right);
  vertices.push_back({centre - right - up, normal, uvMin, color});
  vertices.push_back({centre - right + up, normal, {uvMin.x, uvMax.y}, color});
  vertices.push_back({centre + right + up, normal, uvMax, color});
  vertices.push_back({centre + right - up, normal, {uvMax.x, uvMin.y}, color});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Geometry::Clear() {
  vertices.clear();
  indices.clear();
}

Extent Extent::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 centre(matrix * Vec4(Centre(), 1)), half = Half();
  // Absolute values add up each axis's greatest reach, giving the upright box round the turned
  // one. A unit square turned by 45 degrees grows to about 1.41 wide.
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {centre - reach, centre + reach};
}

Vec2 PlanarUv(const Vec3& position, const Vec3& normal) {
  // A bevel leans exactly half way; the margin keeps all of its corners on one plane.
  constexpr float kMargin = 1.01f;
  const Vec3 lean = glm::abs(normal);
  // Only proportions matter, so the normal need not have unit length. Ties go to the floor plane
  // first: (0.7, 0.7, 0) maps by x and z.
  if (lean.y * kMargin >= std::max(lean.x, lean.z)) return {position.x, position.z};
  // The sign follows the side that the wall faces, so that a picture does not read mirrored on one
  // of two opposite walls.
  if (lean.z * kMargin >= lean.x) return {normal.z < 0 ? position.x : -position.x, position.y};
  return {normal.x > 0 ? position.z : -position.z, position.y};
}

}  // namespace engine
