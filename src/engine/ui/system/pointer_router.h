#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Turns fingers into presses, clicks and drags. It follows one finger at a time, the first to land on a handler, so
/// that two can never pull at one screen together; a finger that rests elsewhere does not get in the way.
class PointerRouter final : public TouchSurface {
 public:
  /// The nearest object, from `hit` upwards, that a press or a click on it would go to; may be empty.
  static Ref<SceneObject> FindPressTarget(const Ref<SceneObject>& hit);
  /// The same for a drag.
  static Ref<SceneObject> FindDragTarget(const Ref<SceneObject>& hit);

  bool Covers(Vec2 position) override;
  void OnFingerDown(const Finger& finger) override;
  void OnFingerMoved(const Finger& finger) override;
  void OnFingerUp(const Finger& finger) override;

 private:
  void Follow(const Finger& finger);

  std::optional<int> _fingerId;
  PointerEvent _event;
  Ref<SceneObject> _pressTarget;
  Ref<SceneObject> _dragTarget;
};

}  // namespace engine
