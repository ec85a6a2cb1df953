/*
 * Finds the convex outline of an object on screen and tests two outlines for overlap. The
 * renderers that the camera would draw emit their triangles, whose vertices become pixels, and a
 * hull is laid round these. Its corners run counterclockwise, which the overlap test relies on to
 * tell an edge's outer side.
 */
#include "engine/render/screen_outline.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/geometry/geometry.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Positive when `c` lies to the left of the line from `a` to `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  // The cross product of the two: for (0, 0), (1, 0) and (0, 1) it is 1, and with the last two
  // swapped -1.
  const Vec2 ab = b - a, ac = c - a;
  return ab.x * ac.y - ab.y * ac.x;
}

/// Whether some edge of `a` has all of `b` strictly on its outer side.
bool IsSeparatedByAnEdgeOf(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    const Vec2 from = a[i], to = a[(i + 1) % a.size()];
    // The edge of a one-point outline leads back to itself and has no sides.
    if (from == to) continue;
    // Strictly less, so outlines that merely touch count as overlapping.
    if (std::ranges::all_of(b, [&](Vec2 point) { return Turn(from, to, point) < 0; })) return true;
  }
  return false;
}

bool IsDrawnBy(const Camera& camera, const Renderer& renderer) {
  return renderer.Enabled() && renderer.Owner().ActiveInHierarchy() &&
         camera.cullingMask.Contains(renderer.Owner().Layer()) && renderer.Opacity() > 0;
}

}  // namespace

ScreenOutline ScreenOutline::Of(const Camera& camera, const SceneObject& object, bool withChildren) {
  const std::vector<Ref<Renderer>> renderers =
      withChildren ? object.GetComponentsInChildren<Renderer>() : object.GetComponents<Renderer>();
  const View view = camera.GetView();
  Geometry geometry;
  for (const Ref<Renderer>& renderer : renderers) {
    if (IsDrawnBy(camera, *renderer)) renderer->Emit(geometry, view);
  }
  std::vector<Vec2> points;
  points.reserve(geometry.vertices.size());
  for (const Vertex& vertex : geometry.vertices) {
    const Vec3 pixel = camera.WorldToScreen(vertex.position);
    // Perspective would mirror a point behind the camera to the wrong side of the picture and
    // distort the hull.
    if (camera.orthographic || pixel.z > 0) points.emplace_back(pixel);
  }
  return Around(std::move(points));
}

ScreenOutline ScreenOutline::Around(std::vector<Vec2> points) {
  // The monotone chain: the lower hull from left to right, then the upper one back.
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // `unique` drops only neighbours that are equal, which the sort has brought together.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  ScreenOutline outline;
  if (points.size() < 3) {
    outline._corners = std::move(points);
    return outline;
  }
  std::vector<Vec2>& hull = outline._corners;
  hull.reserve(points.size() + 1);
  const auto chain = [&](auto first, auto last) {
    // Stops the second chain from removing corners of the first. Within a chain, a corner that
    // makes no left turn goes: of (0, 0), (1, 0) and (2, 0) the middle one is dropped.
    const size_t floor = hull.size();
    for (auto point = first; point != last; ++point) {
      while (hull.size() >= floor + 2 && Turn(hull[hull.size() - 2], hull.back(), *point) <= 0) hull.pop_back();
      hull.push_back(*point);
    }
    hull.pop_back();  // It begins the other chain.
  };
  chain(points.begin(), points.end());
  chain(points.rbegin(), points.rend());
  return outline;
}

bool ScreenOutline::Overlaps(const ScreenOutline& other) const {
  if (IsEmpty() || other.IsEmpty()) return false;
  // Either outline may own the separating edge, so both are tried.
  return !IsSeparatedByAnEdgeOf(_corners, other._corners) && !IsSeparatedByAnEdgeOf(other._corners, _corners);
}

}  // namespace engine
