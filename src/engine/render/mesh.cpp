/*
 * Builds a triangle mesh from lists that code hands over. Positions go first because setting them
 * clears the rest, then come texture coordinates and triangles, both checked against the vertex
 * count, and last the normals, which need positions and triangles.
 */
#include "engine/render/mesh.h"

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/growth.h"

namespace engine {

Ref<Mesh> Mesh::Create(std::string name) { return Resources::Create<Mesh>(std::move(name)); }

void Mesh::Clear() {
  _geometry.Clear();
  _extent = {};
}

void Mesh::SetVertices(std::span<const Vec3> positions) {
  Clear();
  for (const Vec3& position : positions) {
    _geometry.vertices.push_back({position});
    _extent.Add(position);
  }
}

void Mesh::SetUv(std::span<const Vec2> uv) {
  if (uv.size() != _geometry.vertices.size())
    throw ArgumentError("A mesh needs one texture coordinate for each vertex");
  for (size_t i = 0; i < uv.size(); ++i) _geometry.vertices[i].uv = uv[i];
}

void Mesh::SetTriangles(std::span<const int> indices) {
  const auto isVertex = [this](int index) { return index >= 0 && index < VertexCount(); };
  // Checked before anything is stored, so a refused list leaves the old triangles in place. An
  // empty list passes.
  if (indices.size() % 3 != 0 || !std::all_of(indices.begin(), indices.end(), isVertex))
    throw ArgumentError("A mesh's triangles need three of its vertices each");
  AssignGrowing(_geometry.indices, indices);
}

void Mesh::RecalculateNormals() {
  auto& [vertices, indices] = _geometry;
  for (Vertex& vertex : vertices) vertex.normal = {};
  for (size_t i = 0; i < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh more
    // at a shared vertex.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  // A vertex that no triangle uses has a zero sum, which has no direction to normalise.
  for (Vertex& vertex : vertices) vertex.normal = vertex.normal == Vec3(0) ? kUp : glm::normalize(vertex.normal);
}

}  // namespace engine
