#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/bound_event.h"

namespace engine {

/// The settings of the interface's touches, and its hit test. A scene without one gets the defaults.
class EventSystem final : public Behaviour {
 public:
  static constexpr int kDefaultDragThreshold = 8;

  static void Describe(TypeBuilder<EventSystem>& type);

  /// The one that was enabled last; may be empty.
  static Ref<EventSystem> Current();

  /// The objects of all the graphics that would take a touch at a screen point, topmost first.
  static std::vector<Ref<SceneObject>> HitAll(Vec2 point);

  /// The first of those; empty when the touch would reach the game.
  static Ref<SceneObject> Hit(Vec2 point);

  /// The pixels that a finger moves before its press becomes a drag.
  int DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

  /// Raised as a control of this one's scene acts on a click, before it acts: what every control there feels or
  /// sounds like, however each binds its own click. The objects kept across scenes are left out.
  BoundEvent<> OnControlClick;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int _dragThreshold = kDefaultDragThreshold;
};

}  // namespace engine
