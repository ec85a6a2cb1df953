/*
 * Follows one finger from landing to lifting and sends what it does to handlers found by walking
 * up from the object it hit. Landing picks a press target and a drag target separately; moving far
 * enough turns the touch into a drag, which may take the press away; lifting decides on the click.
 * The targets and the last event are kept between calls, and a check in each layout ends a press
 * whose target is no longer shown.
 */
#include "engine/ui/system/pointer_router.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/system/canvas_system.h"

namespace engine {
namespace {

/// Whatever has begun is told of its end, even if it has been hidden or disabled since.
enum class Reach { Enabled, All };

bool IsEnabled(Component& component) {
  return component.AsBehaviour() && component.AsBehaviour()->IsActiveAndEnabled();
}

template <class... Handlers>
Ref<SceneObject> FindTarget(const Ref<SceneObject>& hit) {
  for (const Transform* at = hit ? &hit->GetTransform() : nullptr; at; at = at->Parent()) {
    for (const auto& component : at->Owner().Components()) {
      // One enabled component with any of the handlers is enough, so an object that just handles
      // presses also stops the search for a click.
      if (IsEnabled(*component) && (dynamic_cast<Handlers*>(component.get()) || ...)) return at->Owner();
    }
  }
  return {};
}

/// Takes the event and the target by value: a handler may cause the router to move on.
template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*method)(const PointerEvent&), PointerEvent event,
          Reach reach = Reach::Enabled) {
  // Goes by index and reads the size anew each time, since a handler may add or remove components
  // of its own object.
  for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
    Component& component = *target->Components()[i];
    Handler* handler = dynamic_cast<Handler*>(&component);
    if (handler && (reach == Reach::All || IsEnabled(component)))
      RunGuarded(target, [&] { (handler->*method)(event); });
  }
}

/// Fainter than this, a person would not see what a finger is on: a control waiting out its entrance, say.
constexpr float kLeastSeenAlpha = 0.5f;

bool IsInSight(const SceneObject& object) {
  const std::optional<Appearance> appearance = AppearanceOf(object.GetTransform());
  return appearance && appearance->touchable && appearance->tint.a >= kLeastSeenAlpha;
}

/// Whether the press that `target` holds, or would take, may become a click.
bool IsShownTarget(const Ref<SceneObject>& target) {
  // Searching from the target itself gives the target back just while it has an enabled handler;
  // otherwise the search moves on to an ancestor or finds none.
  if (!target || PointerRouter::FindPressTarget(target) != target || !IsInSight(*target)) return false;
  return std::ranges::none_of(target->Components(), [](const auto& component) {
    const auto* control = dynamic_cast<const Control*>(component.get());
    return control && !control->Interactable();
  });
}

float DragThreshold() {
  const Ref<EventSystem> settings = EventSystem::Current();
  return static_cast<float>(settings ? settings->DragThreshold() : EventSystem::kDefaultDragThreshold);
}

}  // namespace

Ref<SceneObject> PointerRouter::FindPressTarget(const Ref<SceneObject>& hit) {
  return FindTarget<PressHandler, ClickHandler>(hit);
}

Ref<SceneObject> PointerRouter::FindDragTarget(const Ref<SceneObject>& hit) { return FindTarget<DragHandler>(hit); }

Ref<SceneObject> PointerRouter::FindShownPressTarget(const Ref<SceneObject>& hit) {
  Ref<SceneObject> target = FindPressTarget(hit);
  // A nearest target that fails here leaves the result empty: a control that is not interactable
  // swallows the press and does not pass it to an ancestor.
  return target && IsInSight(*hit) && IsShownTarget(target) ? target : nullptr;
}

bool PointerRouter::Covers(Vec2 position) { return static_cast<bool>(EventSystem::Hit(position)); }

void PointerRouter::OnFingerDown(const Finger& finger) {
  if (_fingerId) return;
  const Ref<SceneObject> hit = EventSystem::Hit(finger.position);
  _pressTarget = FindShownPressTarget(hit);
  // Needs no visibility check, so a page can be dragged by a button too faint to press.
  _dragTarget = FindDragTarget(hit);
  // The finger is not taken, which leaves the router free for another one.
  if (!_pressTarget && !_dragTarget) return;

  _fingerId = finger.id;
  _event = {.position = finger.position, .pressPosition = finger.position, .pressed = hit, .under = hit};
  Send(_pressTarget, &PressHandler::OnPress, _event);
}

void PointerRouter::OnFingerMoved(const Finger& finger) {
  if (_fingerId != finger.id) return;
  Follow(finger);
  if (!_event.dragging) {
    const bool canDrag = _dragTarget && _dragTarget->ActiveInHierarchy();
    if (!canDrag || glm::distance(_event.position, _event.pressPosition) < DragThreshold()) return;
    _event.dragging = true;
    // Clearing the press target here also rules out the click. When one object takes both, the
    // press stays and can still click.
    if (_pressTarget != _dragTarget)
      Send(std::exchange(_pressTarget, {}), &PressHandler::OnRelease, _event, Reach::All);
    // The event's delta is the last step alone: with a threshold of 10 and two moves of 6, the
    // drag begins on the second with a delta of 6.
    Send(_dragTarget, &DragHandler::OnBeginDrag, _event);
  }
  Send(_dragTarget, &DragHandler::OnDrag, _event);
}

void PointerRouter::OnFingerUp(const Finger& finger) {
  if (_fingerId != finger.id) return;
  _fingerId.reset();
  Follow(finger);
  // Settled before the release goes out, as its handlers may change what is shown. Lifting over
  // another child of the same target still counts; a cancelled touch has nothing under it and
  // never clicks.
  const bool clicked = _pressTarget && FindPressTarget(_event.under) == _pressTarget;
  Send(_pressTarget, &PressHandler::OnRelease, _event, Reach::All);
  if (clicked) Send(_pressTarget, &ClickHandler::OnPointerClick, _event);
  if (_event.dragging) Send(_dragTarget, &DragHandler::OnEndDrag, _event, Reach::All);
}

void PointerRouter::Watch() {
  // The target is emptied, so a control that comes back into sight before the finger lifts gets no
  // click. The drag target stays.
  if (_pressTarget && !IsShownTarget(_pressTarget))
    Send(std::exchange(_pressTarget, {}), &PressHandler::OnRelease, _event, Reach::All);
}

void PointerRouter::Follow(const Finger& finger) {
  _event.delta = finger.position - std::exchange(_event.position, finger.position);
  _event.under = finger.cancelled ? nullptr : EventSystem::Hit(finger.position);
}

}  // namespace engine
