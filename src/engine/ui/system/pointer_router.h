#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Turns fingers into presses, clicks and drags. It follows one finger at a time, the first to land on a handler, so
/// that two can never pull at one screen together; a finger that rests elsewhere does not get in the way.
///
/// A press goes only to what a person can see and work: a finger that lands on a control before it is in sight never
/// clicks it, nor does one that stays down while the control goes out of sight and comes back. So a page that opens
/// under a busy finger, or whose buttons are still on their way in, ignores that finger, and a tap that begins once
/// they are shown clicks at once.
class PointerRouter final : public TouchSurface {
 public:
  /// The nearest object, from `hit` upwards, that a press or a click on it would go to; may be empty.
  static Ref<SceneObject> FindPressTarget(const Ref<SceneObject>& hit);
  /// The same for a drag.
  static Ref<SceneObject> FindDragTarget(const Ref<SceneObject>& hit);

  /// The press target of a finger that lands on `hit` now, if it would take the press: `hit` is in sight, and the
  /// target is in sight, touchable and interactable. Otherwise empty.
  static Ref<SceneObject> FindShownPressTarget(const Ref<SceneObject>& hit);

  bool Covers(Vec2 position) override;
  void OnFingerDown(const Finger& finger) override;
  void OnFingerMoved(const Finger& finger) override;
  void OnFingerUp(const Finger& finger) override;

  /// Ends the press of the finger that it follows once its target is no longer shown. The toolkit calls it in every
  /// frame, with the interface as it is to be drawn.
  void Watch();

 private:
  void Follow(const Finger& finger);

  std::optional<int> _fingerId;
  PointerEvent _event;
  Ref<SceneObject> _pressTarget;
  Ref<SceneObject> _dragTarget;
};

}  // namespace engine
