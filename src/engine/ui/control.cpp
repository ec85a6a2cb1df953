/*
 * Turns presses and clicks into a visual state and an action. Press and release change the pressed
 * flag, which also fixes how deep the control's image sinks, and `Affect` reads that state to tint
 * and move what is drawn. Clicks from a finger and from code meet in `Click`, which checks the
 * state before `Activate` runs.
 */
#include "engine/ui/control.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kSinkShare = 0.7f;  ///< Of the lip.
constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.93f, 0.93f, 0.93f};
constexpr Color kDimmedTint{0.66f, 0.66f, 0.72f};

}  // namespace

void Control::Describe(TypeBuilder<Control>& type) {
  type.Field("interactable", &Control::_interactable).Operation("Click", &Control::Click);
}

void Control::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) SetPressed(false);
}

void Control::Click() {
  if (!IsActiveAndEnabled() || !_interactable) return;
  const Ref<EventSystem> events = EventSystem::Current();
  // The current event system may belong to another scene, and then it must not hear this click.
  if (events && events->Owner().GetScene() == Owner().GetScene()) events->OnControlClick.Invoke();
  Activate();
}

void Control::Affect(Appearance& appearance) const {
  if (!_interactable) appearance.tint = appearance.tint * kDimmedTint;
  if (!_pressed) return;
  appearance.tint = appearance.tint * kPressedTint;
  appearance.Displace(GetTransform(), {0, -_depth}, _depth > 0 ? 1 : kPressedScale);
}

void Control::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) Click();
}

void Control::SetPressed(bool pressed) {
  if (_pressed == pressed) return;
  _pressed = pressed;
  if (const Ref<Image> face = GetComponent<Image>()) {
    // A lip of 10 gives a depth of 7; without a lip it stays 0, and `Affect` scales by 0.94
    // instead.
    _depth = pressed ? face->Lip() * kSinkShare : 0;
    face->SetSunk(_depth);
  }
}

}  // namespace engine
