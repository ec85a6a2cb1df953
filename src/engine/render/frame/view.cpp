/*
 * Derives from a pose and a projection what culling and the choice of detail need: the clip
 * matrix, six bounding planes and the size of a pixel. Sees, ToleranceAt and Corners then answer
 * from these without changing the view.
 */
#include "engine/render/frame/view.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.6f, kShadowTolerance = 1.5f;  ///< Pixels.

}  // namespace

View::View(const Mat4& pose, const Mat4& projection, int pixelHeight, bool forShadow)
    : _pose(pose),
      _worldToClip(projection * glm::inverse(pose)),
      _pixelSize(2 / (projection[1][1] * static_cast<float>(pixelHeight))),
      _perspective(projection[3][3] == 0),
      _forShadow(forShadow) {
  // Transposed so that indexing gives rows. A point is inside where -w <= x <= w, so w + x and w -
  // x are the distances to two planes, unnormalised; only their sign counts.
  const Mat4 rows = glm::transpose(_worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool View::Sees(const Extent& extent) const {
  if (extent.IsEmpty()) return false;
  const Vec3 centre = extent.Centre(), half = extent.Half();
  return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
    // Tests the corner that lies farthest along the plane's normal; if even that is behind, the
    // whole box is.
    return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

float View::ToleranceAt(const Extent& extent) const {
  const float tolerance = _pixelSize * (_forShadow ? kShadowTolerance : kTolerance);
  if (!_perspective) return tolerance;
  // A box that reaches behind the eye gets a tolerance of zero, and so the finest detail.
  return tolerance * std::max(NearDepthOf(extent), 0.0f);
}

std::array<Vec3, 8> View::Corners(float depth) const {
  const Mat4 clipToWorld = glm::inverse(_worldToClip);
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec4 point = clipToWorld * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    corners[i] = Vec3(point) / point.w;
  }
  const float nearest = DepthOf(corners[0]);
  // Corners 0 and 4 are the near and far ends of one edge. The clamp keeps the cut between them,
  // so a depth beyond the far plane changes nothing.
  const float share = std::clamp((depth - nearest) / (DepthOf(corners[4]) - nearest), 0.0f, 1.0f);
  for (int i = 0; i < 4; ++i) corners[i + 4] = glm::mix(corners[i], corners[i + 4], share);
  return corners;
}

}  // namespace engine
