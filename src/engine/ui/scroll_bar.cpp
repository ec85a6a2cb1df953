/*
 * Keeps a size and a value within 0 to 1 and turns them into the handle's anchors. A drag works
 * through the same path as a call.
 */
#include "engine/ui/scroll_bar.h"

namespace engine {

void ScrollBar::Describe(TypeBuilder<ScrollBar>& type) {
  type.Field("handle", &ScrollBar::_handle)
      .Field("vertical", &ScrollBar::_vertical)
      .Field("size", &ScrollBar::_size)
      .Field("value", &ScrollBar::_value)
      .Field("onDragged", &ScrollBar::OnDragged);
}

void ScrollBar::SetSize(float size) {
  _size = Clamp01(size);
  PlaceHandle();
}

void ScrollBar::SetValue(float value) {
  _value = Clamp01(value);
  PlaceHandle();
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  const float play = ScreenBounds(GetRect()).Size()[_vertical] * (1 - _size);
  // A handle that fills the track has no play, which would divide by zero.
  if (play <= 0) return;
  SetValue(_value + event.delta[_vertical] / play);
  OnDragged.Invoke(_value);
}

void ScrollBar::PlaceHandle() {
  if (!_handle) return;
  Vec2 min(0);
  Vec2 max(1);
  // A size of 0.25 and a value of 0.5 give 0.375 to 0.625.
  min[_vertical] = _value * (1 - _size);
  max[_vertical] = min[_vertical] + _size;
  if (min != _handle->AnchorMin() || max != _handle->AnchorMax()) _handle->SetAnchors(min, max);
}

}  // namespace engine
