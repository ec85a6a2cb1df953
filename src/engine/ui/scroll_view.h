#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollBar;

/// Lets a finger or the wheel move a content rectangle behind this one. The content glides on after a flick, and
/// springs back when it is pulled past an end. Add a `Clip` to hide what lies outside.
class ScrollView final : public Widget, public DragHandler {
 public:
  static void Describe(TypeBuilder<ScrollView>& type);

  const Ref<RectTransform>& Content() const { return _content; }

  /// Along each axis, 0 with the content's left or bottom edge at the view's and 1 at the other end. Beyond those while
  /// the content is pulled past an end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  void StopMovement() { _velocity = Vec2(0); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// How far the content has scrolled from its left and bottom ends, and how far it can, in the view's units.
  struct Travel {
    Vec2 done;
    Vec2 range;

    /// The move that would bring the content back between its ends.
    Vec2 Overshoot() const { return done - glm::clamp(done, Vec2(0), range); }
  };

  void OnWake() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  Travel Measure() const;
  Vec2 Axes() const { return Vec2(_horizontal, _vertical); }
  Vec2 ToLocal(Vec2 screenPoint) const;
  void MoveContent(Vec2 move);
  void Glide(float deltaTime);
  void FollowWheel();

  Ref<RectTransform> _content;  ///< A child.
  bool _horizontal = false;
  bool _vertical = true;
  float _friction = 2.5f;  ///< The glide slows by a factor of e this many times a second.
  Ref<ScrollBar> _bar;
  bool _dragging = false;
  Vec2 _grip{0};   ///< Where the finger would be if the content had not moved from its left and bottom ends.
  Vec2 _moved{0};  ///< By the finger, in this frame.
  Vec2 _velocity{0};
};

}  // namespace engine
