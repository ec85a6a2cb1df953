#pragma once

#include "engine/scene/bound_event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/widget.h"

namespace engine {

/// A handle that covers part of a track. With a value of 0, and no graphic that takes touches, it is a gauge.
class ScrollBar final : public Widget, public DragHandler {
 public:
  static void Describe(TypeBuilder<ScrollBar>& type);

  /// How much of the track the handle covers, from 0 to 1.
  void SetSize(float size);

  /// Where the handle stands: 0 at the left or the bottom, 1 at the other end.
  void SetValue(float value);

  /// Raised when a finger moves the handle.
  BoundEvent<float> OnDragged;

  void OnFieldsChanged() override { PlaceHandle(); }

 private:
  void OnEnable() override { PlaceHandle(); }
  void OnDrag(const PointerEvent& event) override;
  void PlaceHandle();

  Ref<RectTransform> _handle;  ///< Its parent is the track.
  bool _vertical = false;
  float _size = 1;
  float _value = 0;
};

}  // namespace engine
