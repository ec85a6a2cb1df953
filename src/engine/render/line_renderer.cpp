/*
 * Turns a list of points into triangles, either one ribbon with mitred corners or a row of
 * separate dashes. Both ways walk the line through `PointAt`, which yields world positions, and
 * take their sideways direction from `Across`. Unless the line is flat, that direction depends on
 * the eye, so the geometry suits only the view it was emitted for.
 */
#include "engine/render/line_renderer.h"

namespace engine {
namespace {

constexpr float kLongestMitre = 2;  ///< In half widths.

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Base<Renderer>().Field("points", &LineRenderer::_points).Field("width", &LineRenderer::_width);
  type.Field("dash", &LineRenderer::_dash).Field("gap", &LineRenderer::_gap).Field("loop", &LineRenderer::_loop);
  type.Field("flat", &LineRenderer::_flat).Field("worldSpace", &LineRenderer::_worldSpace);
}

DrawState LineRenderer::State() const {
  DrawState state = Renderer::State();
  // The ribbon is a single layer of triangles, and a flat one can be looked at from above or
  // below.
  state.twoSided = true;
  return state;
}

Vec3 LineRenderer::PointAt(int index) const {
  const int count = static_cast<int>(_points.size());
  // In a loop of 4 points, index -1 gives point 3 and index 4 gives point 0. There must be at
  // least one point.
  const Vec3 point = _points[_loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
  return _worldSpace ? point : GetTransform().TransformPoint(point);
}

Extent LineRenderer::WorldExtent() {
  Extent extent;
  // The full width, not half, because a mitre may reach two half widths from its point.
  for (const Vec3& point : _points) extent.Add(_worldSpace ? point : GetTransform().TransformPoint(point), _width);
  return extent;
}

Vec3 LineRenderer::Across(Vec3 point, Vec3 direction, const View& view) const {
  // Square to both the line and the sight line, so the ribbon shows the eye its full width; with
  // `kUp` instead, it lies level.
  return Normalized(glm::cross(_flat ? kUp : view.Eye() - point, direction));
}

void LineRenderer::Emit(Geometry& geometry, const View& view) {
  if (_points.size() < 2) return;
  // A loop has one more segment, from the last point back to the first.
  const int segments = static_cast<int>(_points.size()) - (_loop ? 0 : 1);
  _dash > 0 && _gap > 0 ? EmitDashes(geometry, view, segments) : EmitRibbon(geometry, view, segments);
}

void LineRenderer::EmitRibbon(Geometry& geometry, const View& view, int segments) const {
  for (int i = 0; i <= segments; ++i) {
    const Vec3 point = PointAt(i);
    const Vec3 before = Across(point, point - PointAt(i - 1), view),
               after = Across(point, PointAt(i + 1) - point, view);
    const Vec3 mitre = Normalized(before + after);
    // The dot product is the cosine of half the turn, and dividing by it keeps the ribbon's width
    // round the corner. A right-angled turn on a flat line of width 0.1 gives 0.05 / 0.707, about
    // 0.071. The lower bound of 0.5 stops sharp turns from growing long spikes.
    const float squareness = std::max({glm::dot(mitre, before), glm::dot(mitre, after), 1 / kLongestMitre});
    const Vec3 side = mitre * (_width / 2 / squareness);
    const float along = static_cast<float>(i) / static_cast<float>(segments);
    // Each point adds two vertices, and from the second point on, `next - 2` and `next - 1` are
    // the previous pair. A loop's first point is emitted again at the end, so that `along` can
    // reach 1 there.
    const uint32_t next = geometry.NextVertex();
    geometry.vertices.push_back({point - side, kUp, {along, 1}, Paint()});
    geometry.vertices.push_back({point + side, kUp, {along, 0}, Paint()});
    if (i > 0)
      geometry.indices.insert(geometry.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
  }
}

void LineRenderer::EmitDashes(Geometry& geometry, const View& view, int segments) const {
  const float period = _dash + _gap;
  float travelled = 0;
  for (int i = 0; i < segments; ++i) {
    const Vec3 from = PointAt(i), direction = Normalized(PointAt(i + 1) - from);
    const float length = glm::distance(from, PointAt(i + 1));
    const Vec3 side = Across(from, direction, view) * (_width / 2);
    // Starts at or before the segment, so the pattern carries on round corners. With dash 2, gap 1
    // and 4 travelled, `start` is -1: the dash begun earlier fills 0 to 1, and the next runs from
    // 2 to 4.
    for (float start = -std::fmod(travelled, period); start < length; start += period) {
      const float first = std::max(start, 0.0f), last = std::min(start + _dash, length);
      // False when the part before the segment's start was all dash, as for a `start` of -2 with
      // dash 2.
      if (first < last)
        geometry.AddQuad(from + direction * ((first + last) / 2), direction * ((last - first) / 2), -side, Paint());
    }
    travelled += length;
  }
}

}  // namespace engine
