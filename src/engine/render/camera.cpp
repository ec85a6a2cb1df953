/*
 * Derives a camera's view from its settings and its object's transform. `HalfSize` is the common
 * ground: the projection and both point conversions use it, so they agree on what the picture
 * shows.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView).Field("designAspect", &Camera::designAspect);
  type.Field("orthographic", &Camera::orthographic).Field("orthographicSize", &Camera::orthographicSize);
  type.Field("nearPlane", &Camera::nearPlane).Field("farPlane", &Camera::farPlane);
  type.Field("clear", &Camera::clear).Field("background", &Camera::background);
  type.Field("cullingMask", &Camera::cullingMask).Field("shadows", &Camera::shadows);
  type.Field("order", &Camera::order).Field("target", &Camera::target);
  type.Operation("WorldToScreen", &Camera::WorldToScreen);
}

Ref<Camera> Camera::Main() {
  // The first match wins if several cameras have the tag.
  for (Camera* camera : AllEnabled())
    if (camera->Owner().Tag() == "MainCamera") return camera;
  return {};
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

float Camera::Aspect() const { return _aspect.value_or(PixelSize().x / PixelSize().y); }

Vec2 Camera::HalfSize() const {
  const float height = orthographic ? orthographicSize : std::tan(fieldOfView / 2 * kDegToRad), aspect = Aspect();
  // With a 60 degree view, a design aspect of 16:9 and a 4:3 picture, the factor is 1.33: the half
  // height grows from 0.577 to 0.770 and the half width is 1.026, as at 16:9. A design aspect of 0
  // leaves the factor at 1.
  return Vec2(aspect, 1) * height * std::max(designAspect / aspect, 1.0f);
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfSize();
  if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  // Turns the half height back into a full angle, since `HalfSize` may have widened it: 0.770
  // gives about 75 degrees.
  return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

View Camera::GetView() const {
  return {PoseOf(GetTransform().Position(), GetTransform().Rotation()), Projection(), static_cast<int>(PixelSize().y)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
  // A point level with the camera has no place in a perspective picture, and dividing by its depth
  // would fail.
  if (!orthographic && local.z == 0) return {};
  // Runs from -1 to 1 across the picture. Behind a perspective camera the negative depth mirrors x
  // and y, so callers should check z first.
  const Vec2 share = Vec2(local) / (HalfSize() * (orthographic ? 1 : local.z));
  return {(share + 1.0f) / 2.0f * PixelSize(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  // On a picture 1920 wide, x = 1440 gives 0.5, halfway from the centre to the right edge.
  const Vec2 share = Vec2(point) / PixelSize() * 2.0f - 1.0f;
  const Vec3 local(share * HalfSize() * (orthographic ? 1 : point.z), point.z);
  return GetTransform().Position() + GetTransform().TransformDirection(local);
}

void Camera::Render() { Graphics::Render(*this); }

}  // namespace engine
