#include "engine/render/frame/shadow_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float kCasterReach = 25;  ///< How far towards the sun something out of sight may still cast a shadow.
/// A camera near the ground looks at something close by, which needs the map's texels more than the horizon does.
constexpr float kReachPerHeight = 4, kShortestReach = 14;
constexpr float kSizeStep = 1.2f;
constexpr float kMargin = 0.25f;
/// The depth that the map spans moves in these steps, so that a camera that is all but still leaves the view as it is.
constexpr float kDepthStep = 1;

/// Lines the map up with the world's Z axis, along which rooms are long, unless the sun shines that way.
Mat4 SunPose(const Vec3& direction) {
  const Vec3 hint = std::abs(direction.z) < 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Vec3 right = glm::normalize(glm::cross(hint, direction));
  return Mat4(glm::mat3(right, glm::cross(direction, right), direction));
}

}  // namespace

std::optional<View> FitShadowView(const View& camera, const Extent& receivers, const Vec3& sunDirection, float distance,
                                  int mapSize) {
  const Mat4 pose = SunPose(sunDirection), toSun = glm::transpose(pose);
  const float reach = std::max(kShortestReach, kReachPerHeight * (camera.Eye().y - receivers.min.y));
  const std::array<Vec3, 8> corners = camera.Corners(std::min(distance, reach));
  const float bottom = receivers.min.y - kMargin, top = receivers.max.y + kMargin;

  // Most of a camera's volume is air above the rooms or lies under their floor, so its edges are cut to their height.
  Extent seen;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 from = corners[corner];
    if (from.y >= bottom && from.y <= top) seen.Add(Vec3(toSun * Vec4(from, 1)));
    for (const int bit : {1, 2, 4}) {
      const Vec3 to = corners[corner | bit];
      for (const float height : {bottom, top})
        if ((from.y < height) != (to.y < height))
          seen.Add(Vec3(toSun * Vec4(glm::mix(from, to, (height - from.y) / (to.y - from.y)), 1)));
    }
  }
  const Extent whole = receivers.Transformed(toSun);
  seen = {glm::max(seen.min, whole.min) - kMargin, glm::min(seen.max, whole.max) + kMargin};
  if (glm::any(glm::greaterThan(seen.min, seen.max))) return std::nullopt;

  const Vec2 steps = glm::ceil(glm::log(Vec2(seen.max - seen.min)) / std::log(kSizeStep));
  const Vec2 size = glm::pow(Vec2(kSizeStep), steps), texel = size / static_cast<float>(mapSize);
  const Vec2 low = glm::floor((Vec2(seen.Centre()) - size * 0.5f) / texel) * texel, high = low + size;
  const float nearest = std::floor((seen.min.z - kCasterReach) / kDepthStep) * kDepthStep;
  const float farthest = std::ceil(seen.max.z / kDepthStep) * kDepthStep;
  return View(pose, glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearest, farthest), mapSize, true);
}

}  // namespace engine
