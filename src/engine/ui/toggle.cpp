/*
 * Keeps a two-state control in step with its marks and its exclusive siblings. A change is stored
 * and shown before any event is raised, so handlers read the new value.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Control>()
      .Field("isOn", &Toggle::_isOn)
      .Field("exclusive", &Toggle::_exclusive)
      .Field("onMark", &Toggle::_onMark)
      .Field("offMark", &Toggle::_offMark)
      .Field("onValueChanged", &Toggle::OnValueChanged)
      .Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
  if (_isOn == isOn) return;
  _isOn = isOn;
  ShowMarks();
  const Ref<Transform> parent = GetTransform().Parent();
  // The siblings are passed false, for which this loop does not run, so they do not search in
  // turn.
  for (int i = 0; isOn && _exclusive && parent && i < parent->ChildCount(); ++i) {
    const Ref<Toggle> sibling = parent->GetChild(i).GetComponent<Toggle>();
    if (sibling && sibling != this && sibling->_exclusive) sibling->SetIsOn(false);
  }
  OnValueChanged.Invoke(isOn);
}

void Toggle::ShowMarks() {
  if (_onMark) _onMark->SetActive(_isOn);
  if (_offMark) _offMark->SetActive(!_isOn);
}

}  // namespace engine
