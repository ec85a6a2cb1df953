#pragma once

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace engine {

class SceneObject;

/// A finger on the interface. Positions are screen pixels, which on an overlay canvas are world X and Y too.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last event.
  Vec2 pressPosition{0};
  Ref<SceneObject> pressed;  ///< The object of the graphic that the finger went down on.
  Ref<SceneObject> under;    ///< The object of the topmost graphic under the finger now; empty for a cancelled touch.
  bool dragging = false;
};

// A behaviour takes part by deriving from any of the handlers below. An event goes to the nearest object, from the one
// that was hit upwards, that has an enabled handler of its kind, and there to each of them.

/// A release follows each press: when the finger lifts, or when a drag of another object takes it over.
class PressHandler {
 public:
  virtual void OnPress(const PointerEvent& event) = 0;
  virtual void OnRelease(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

/// A finger went down and up on the object. A drag of the same object does not prevent it, and ends after it.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// A drag begins once the finger has moved past the drag threshold, and always ends, even if the object was hidden.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

/// Cuts holes in the graphics of its own object, through which touches reach what lies below.
class HitFilter {
 public:
  virtual bool AcceptsHit(Vec2 screenPoint) const = 0;

 protected:
  ~HitFilter() = default;
};

}  // namespace engine
