/*
 * Collects vertices and index triples, and trims the shape by rewriting the triples. AddSliced
 * builds on AddQuad, while Cut and KeepSector build on AppendCut, which reads a range of triples
 * and appends what is left of them; the ones it read are then dropped from the front. Vertices are
 * never removed by a cut, so the indices that remain stay right. A cut affects what the mesh holds
 * at that moment, not triangles added later.
 */
#include "engine/ui/paint/graphic_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/growth.h"

namespace engine {

void GraphicMesh::Clear() {
  _vertices.clear();
  _indices.clear();
  _opaque.clear();
  _texture = {};
}

void GraphicMesh::AddTriangle(int a, int b, int c) {
  for (const int index : {a, b, c}) _indices.push_back(index);
}

void GraphicMesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
  if (rect.IsEmpty()) return;
  const int first = static_cast<int>(_vertices.size());
  const Color32 bytes = ToColor32(color);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    _vertices.push_back({rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, bytes});
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
  // Plain colour is not enough: an alpha of 254 still lets a little of what lies beneath through.
  if (uv == Rect{} && bytes.a == 255) AddOpaque(rect);
}

void GraphicMesh::ReserveQuads(std::size_t count) {
  ReserveGrowing(_vertices, 4 * count);
  ReserveGrowing(_indices, 6 * count);
}

void GraphicMesh::AddSliced(const Rect& rect, Vec4 border, Color color, const Rect& uv, Vec4 uvBorder) {
  if (rect.IsEmpty()) return;
  // Borders of 20 and 20 on a width of 30 give a divisor of 4/3, so each becomes 15 and the middle
  // column has no width. One divisor serves all four sides, which keeps their proportions.
  border /= std::max({1.0f, (border.x + border.z) / rect.width, (border.y + border.w) / rect.height});
  const auto stopsOf = [](const Rect& whole, Vec4 frame) {
    return std::array{whole.Min(), whole.Min() + Vec2(frame), whole.Max() - Vec2(frame.z, frame.w), whole.Max()};
  };
  const std::array stops = stopsOf(rect, border);
  const std::array uvStops = stopsOf(uv, uvBorder);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
      };
      AddQuad(cell(stops), color, cell(uvStops));
    }
  }
}

void GraphicMesh::Cut(Vec2 point, Vec2 outward) {
  _opaque.clear();
  // Taken before appending, since it marks where the old triples end.
  const std::size_t whole = _indices.size();
  AppendCut(0, whole, point, outward);
  DropFirstIndices(whole);
}

void GraphicMesh::KeepSector(Vec2 centre, float turns) {
  const float angle = 2 * kPi * turns;
  // For a quarter turn this is (0, -1): cutting away the left and then the lower side leaves the
  // upper right quarter.
  const Vec2 pastTheEnd(std::cos(angle), -std::sin(angle));
  const Vec2 left(-1, 0);
  _opaque.clear();
  if (turns <= 0.5f) {
    Cut(centre, left);
    Cut(centre, pastTheEnd);
    return;
  }
  // A sector of more than half a turn is not convex: it is the right half, and what is left of the other.
  const std::size_t whole = _indices.size();
  // Cutting to the right leaves the left half, which the next call trims at the sector's end.
  AppendCut(0, whole, centre, -left);
  const std::size_t leftHalf = _indices.size();
  AppendCut(whole, leftHalf, centre, pastTheEnd);
  AppendCut(0, whole, centre, left);
  // Drops both the original triples and the untrimmed left half, which served only as input.
  DropFirstIndices(leftHalf);
}

void GraphicMesh::AppendCut(std::size_t begin, std::size_t end, Vec2 point, Vec2 outward) {
  for (std::size_t triangle = begin; triangle < end; triangle += 3) {
    // A line leaves a triangle with four corners at most.
    std::array<int, 4> kept{};
    int count = 0;
    for (int corner = 0; corner < 3; ++corner) {
      const int index = static_cast<int>(_indices[triangle + corner]);
      const Vertex from = _vertices[index];
      const Vertex to = _vertices[_indices[triangle + (corner + 1) % 3]];
      const float fromBeyond = glm::dot(from.position - point, outward);
      const float toBeyond = glm::dot(to.position - point, outward);
      if (fromBeyond < 0) kept[count++] = index;
      if ((fromBeyond < 0) == (toBeyond < 0)) continue;
      // The ends lie on different sides here, so the divisor is not 0. Distances of -1 and 3 give
      // t = 0.25.
      const float t = fromBeyond / (fromBeyond - toBeyond);
      kept[count++] = static_cast<int>(_vertices.size());
      _vertices.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
    // Three corners make one triangle and four make two; a triangle wholly beyond the line makes
    // none.
    for (int i = 2; i < count; ++i) AddTriangle(kept[0], kept[i - 1], kept[i]);
  }
}

void GraphicMesh::DropFirstIndices(std::size_t count) { _indices.erase(_indices.begin(), _indices.begin() + count); }

}  // namespace engine
