/*
 * Counts how many corners of a rect lie inside the screen rectangle; the visibility tests only
 * compare that count with zero or four.
 */
#include "framework/core/extensions/harbek_rect_trasform_extensions.h"

#include "engine/render/screen.h"

namespace HarbekRectTrasformExtensions {
namespace {

using engine::Camera;
using engine::RectTransform;
using engine::Ref;

constexpr int kCornerCount = 4;

}  // namespace

int CountCornersVisibleFrom(Ref<RectTransform> rectTransform, const Ref<Camera>& /*camera*/) {
  if (!rectTransform) return 0;
  const auto screen = engine::Rect::FromCorners(engine::Vec2(0), engine::Screen::Size());
  int count = 0;
  // Each test adds 0 or 1, and z is ignored. On an 800 by 600 screen, a rect from (-10, 10) to
  // (90, 50) counts 2: visible, but not fully.
  for (const engine::Vec3& corner : rectTransform->WorldCorners()) count += screen.Contains({corner.x, corner.y});
  return count;
}

bool IsVisibleFrom(Ref<RectTransform> rectTransform, const Ref<Camera>& camera) {
  return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

bool IsFullyVisibleFrom(Ref<RectTransform> rectTransform, const Ref<Camera>& camera) {
  return CountCornersVisibleFrom(rectTransform, camera) == kCornerCount;
}

// An empty camera will do, since the count never reads it.
bool IsVisible(Ref<RectTransform> rectTransform) { return IsVisibleFrom(rectTransform, {}); }

bool IsFullyVisible(Ref<RectTransform> rectTransform) { return IsFullyVisibleFrom(rectTransform, {}); }

}  // namespace HarbekRectTrasformExtensions
