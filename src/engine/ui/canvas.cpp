/*
 * Fits overlay canvases to the screen and hands a canvas's settings on to what it draws. Enabling
 * a canvas adds it to the CanvasSystem and fits it; later calls of Fit do nothing until the
 * screen's size differs from `_fittedScreen`. Affect then adjusts the appearance it is given.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/system/canvas_system.h"

namespace engine {
namespace {

/// Before whatever measures its own rectangle as it wakes.
constexpr int kWakeOrder = -1000;

}  // namespace

void Describe(TypeBuilder<Canvas::Mode>& type) {
  type.Name("CanvasMode").Value("Overlay", Canvas::Mode::Overlay).Value("World", Canvas::Mode::World);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.WakeOrder(kWakeOrder)
      .Field("mode", &Canvas::_mode)
      .Field("sortOrder", &Canvas::_sortOrder)
      .Field("touchable", &Canvas::_touchable)
      .Field("faceCamera", &Canvas::_faceCamera)
      .Field("referenceSize", &Canvas::_referenceSize)
      .Field("pixelsPerUnit", &Canvas::_pixelsPerUnit);
}

void Canvas::SetMode(Mode mode) {
  _mode = mode;
  // Fit turns down a screen without area, so zero never equals a size it accepts, and the next
  // call fits afresh.
  _fittedScreen = Vec2(0);
  if (IsActiveAndEnabled()) Fit();
}

Canvas& Canvas::RootCanvas() {
  const Transform* parent = GetTransform().Parent();
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->RootCanvas() : *this;
}

void Canvas::Fit() {
  const Vec2 screen = Screen::Size();
  if (_mode != Mode::Overlay || screen == _fittedScreen || screen.x * screen.y <= 0) return;
  _fittedScreen = screen;
  RectTransform* rect = GetTransform().AsRect();
  if (!rect || &RootCanvas() != this) return;

  const Vec2 scales = screen / _referenceSize;
  // The smaller scale lets the whole reference size fit, and the other side gains room: 1080 x
  // 2400 pixels against 1080 x 1920 gives min(1, 1.25) = 1 and a canvas of 1080 x 2400 units.
  _pixelsPerUnit = std::min(scales.x, scales.y);
  rect->SetAnchors(Vec2(0), Vec2(0));
  rect->SetPivot(Vec2(0.5f));
  rect->SetSizeDelta(screen / _pixelsPerUnit);
  rect->SetLocalScale(Vec3(_pixelsPerUnit));
  rect->SetPosition(Vec3(screen / 2.0f, 0));
}

void Canvas::Affect(Appearance& appearance) const {
  appearance.sortOrder = _sortOrder;
  // Touchability can only be taken away here, never given back.
  appearance.touchable = appearance.touchable && _touchable && _mode == Mode::Overlay;
  if (!_faceCamera) return;
  if (const Ref<Camera> camera = Camera::Main()) {
    const Vec3 pivot = GetTransform().Position();
    // Undoes the canvas's own rotation, then applies the camera's. The two translations below make
    // it turn about its pivot, so it stays in place.
    const Quat turn = camera->GetTransform().Rotation() * glm::conjugate(GetTransform().Rotation());
    appearance.displacement = glm::translate(glm::translate(Mat4(1), pivot) * glm::mat4_cast(turn), -pivot);
  }
}

void Canvas::OnEnable() {
  Global<CanvasSystem>().Add(*this);
  SetMode(_mode);
}

void Canvas::OnDisable() { Global<CanvasSystem>().Remove(*this); }

}  // namespace engine
