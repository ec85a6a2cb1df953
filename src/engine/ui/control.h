#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/widget.h"

namespace engine {

/// What buttons, toggles and input fields share. While pressed, a control sinks into the lip of its own image, or
/// shrinks a little if that has none; while not interactable it is dimmed, and swallows touches without acting.
class Control : public Widget, public PressHandler, public ClickHandler {
 public:
  static void Describe(TypeBuilder<Control>& type);

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);

  /// Acts as a click does, unless the control is hidden, disabled or not interactable. The scene's `EventSystem`
  /// hears it first.
  void Click();

  void Affect(Appearance& appearance) const override;

 protected:
  virtual void Activate() = 0;
  void OnDisable() override { SetPressed(false); }

 private:
  void OnPress(const PointerEvent&) final { SetPressed(_interactable); }
  void OnRelease(const PointerEvent&) final { SetPressed(false); }
  void OnPointerClick(const PointerEvent& event) final;
  void SetPressed(bool pressed);

  bool _interactable = true;
  bool _pressed = false;
  float _depth = 0;  ///< How far it has sunk.
};

}  // namespace engine
