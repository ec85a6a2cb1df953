/*
 * Scrolls by shifting the content's anchored position, and measures from the rectangles each time
 * how far it has gone. During a drag the content follows the finger at once, and the late update
 * just learns its speed. Otherwise the late update applies the wheel, then a glide or a spring,
 * and last brings the bar into line.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_bar.h"

namespace engine {
namespace {

constexpr float kOverpullShare = 0.4f;   ///< How much of the finger's travel past an end the content follows.
constexpr float kSpringTime = 0.09f;     ///< Seconds.
constexpr float kVelocityTracking = 20;  ///< How many times a second the flick's speed catches up with the finger's.
constexpr float kRestingSpeed = 10;      ///< Units a second.
constexpr float kRestingOvershoot = 0.5f;
constexpr float kWheelStep = 140;    ///< Units a notch.
constexpr float kTolerance = 0.01f;  ///< Units. Less than this is rounding.

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  type.Field("content", &ScrollView::_content)
      .Field("horizontal", &ScrollView::_horizontal)
      .Field("vertical", &ScrollView::_vertical)
      .Field("friction", &ScrollView::_friction)
      .Field("bar", &ScrollView::_bar)
      .Property("NormalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Travel travel = Measure();
  const auto along = [&](int axis) { return travel.range[axis] > 0 ? travel.done[axis] / travel.range[axis] : 0; };
  return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Travel travel = Measure();
  StopMovement();
  // Raising the content lowers `done`, hence current minus wanted: from 100 to 200 is a move of
  // -100.
  MoveContent(travel.done - position * travel.range);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  StopMovement();
  const Travel travel = Measure();
  // Undoes the damping of the pull, so that content caught in mid-spring does not jump: 40 units
  // past an end count as 100 of finger travel, 40 + 40 * 1.5.
  _grip = ToLocal(event.position) + travel.done + travel.Overshoot() * (1 / kOverpullShare - 1);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const Travel travel = Measure();
  const Travel pulled{_grip - ToLocal(event.position), travel.range};
  // Gives back 0.6 of what lies past an end: a pull of 100 leaves the content 40 beyond.
  const Vec2 move = (travel.done - pulled.done + pulled.Overshoot() * (1 - kOverpullShare)) * Axes();
  MoveContent(move);
  _moved += move;
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnWake() {
  if (_bar) _bar->OnDragged.Add(this, [this](float value) { SetNormalizedPosition(Vec2(value)); });
}

void ScrollView::OnLateUpdate() {
  const float deltaTime = Time::RealDelta();
  if (!_content || deltaTime <= 0) return;
  if (_dragging) {
    // A finger held still feeds in zeros, so a pause before letting go kills the flick.
    _velocity = Lerp(_velocity, _moved / deltaTime, deltaTime * kVelocityTracking);
  } else {
    FollowWheel();
    Glide(deltaTime);
  }
  _moved = Vec2(0);

  if (_bar) {
    const float length = GetRect().Size()[_vertical];
    // A view of 300 over content of 1200 has a range of 900 and a handle of 0.25.
    _bar->SetSize(length > 0 ? length / (length + Measure().range[_vertical]) : 1);
    _bar->SetValue(NormalizedPosition()[_vertical]);
  }
}

void ScrollView::OnDisable() {
  // Later events of the same drag are then ignored, even if the view is enabled again under the
  // finger.
  _dragging = false;
  StopMovement();
}

ScrollView::Travel ScrollView::Measure() const {
  const Rect view = GetRect().LocalRect();
  const Rect content = _content->LocalRect();
  const Vec2 range = glm::max(content.Size() - view.Size(), Vec2(0));
  // Content smaller than the view rests where its pivot says.
  const Vec2 spare = glm::max(view.Size() - content.Size(), Vec2(0));
  // Content 200 shorter than the view, with its pivot at the top, rests 200 up, and that reads as
  // 0 scrolled.
  const Vec2 corner = Vec2(_content->LocalPosition()) + content.Min() - spare * _content->Pivot();
  return {view.Min() - corner, range};
}

Vec2 ScrollView::ToLocal(Vec2 screenPoint) const { return GetTransform().InverseTransformPoint(Vec3(screenPoint, 0)); }

void ScrollView::MoveContent(Vec2 move) {
  move *= Axes();
  if (move != Vec2(0)) _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
}

void ScrollView::Glide(float deltaTime) {
  const Vec2 overshoot = Measure().Overshoot() * Axes();
  Vec2 move(0);
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = _velocity[axis];
    if (std::abs(overshoot[axis]) > kRestingOvershoot) {
      // The glide's speed carries into the spring, so content that runs past an end turns back
      // smoothly.
      move[axis] = SmoothDamp(0, overshoot[axis], speed, kSpringTime, deltaTime);
    } else if (std::abs(overshoot[axis]) > kTolerance) {
      move[axis] = overshoot[axis];
      speed = 0;
    } else {
      speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::exp(-_friction * deltaTime);
      move[axis] = speed * deltaTime;
    }
  }
  MoveContent(move);
}

void ScrollView::FollowWheel() {
  if (Input::ScrollDelta() == 0) return;
  const Ref<SceneObject> hit = EventSystem::Hit(Input::PointerPosition());
  if (!hit || hit->GetComponentInParent<ScrollView>() != this) return;
  const Travel travel = Measure();
  const Vec2 wanted = travel.done + Vec2(-1, 1) * Input::ScrollDelta() * kWheelStep;
  StopMovement();
  // The wheel cannot pull past an end: from 100 in a range of 200, one notch wants 240 and gets
  // 200.
  MoveContent(travel.done - glm::clamp(wanted, Vec2(0), travel.range));
}

}  // namespace engine
