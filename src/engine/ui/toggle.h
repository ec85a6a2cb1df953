#pragma once

#include "engine/scene/bound_event.h"
#include "engine/ui/control.h"

namespace engine {

/// A control that a click turns on and off: a check box or, when exclusive, a tab.
class Toggle final : public Control {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return _isOn; }
  /// Raises `OnValueChanged` when the value changes: first on the siblings that it turns off, then here.
  void SetIsOn(bool isOn);

  BoundEvent<bool> OnValueChanged;

 private:
  void OnWake() override { ShowMarks(); }
  void Activate() override { SetIsOn(_exclusive || !_isOn); }
  void ShowMarks();

  bool _isOn = false;
  bool _exclusive = false;  ///< Turning it on turns its exclusive siblings off, and a click never turns it off.
  Ref<SceneObject> _onMark;
  Ref<SceneObject> _offMark;
};

}  // namespace engine
