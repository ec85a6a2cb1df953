/*
 * Edits a string from the frame's typed input. `Activate` starts the editing and listens for
 * touches elsewhere; `OnUpdate` feeds changes through `SetText`, which refreshes the label and
 * raises the change event. Enter, an outside touch and disabling all finish through `EndEditing`.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr std::string_view kCaret = "|";

void EraseLastCharacter(std::string& text) {
  // UTF-8 bytes of the form 10xxxxxx continue a character. For the bytes C3 A9, the loop drops A9
  // and the last step drops C3.
  const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continuesACharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Control>()
      .Field("text", &InputField::_text)
      .Field("label", &InputField::_label)
      .Field("placeholder", &InputField::_placeholder)
      .Field("onValueChanged", &InputField::OnValueChanged)
      .Field("onEndEdit", &InputField::OnEndEdit)
      .Property("Text", &InputField::Text, &InputField::SetText);
}

void InputField::SetText(std::string text) {
  if (_text == text) return;
  _text = std::move(text);
  Show();
  OnValueChanged.Invoke(_text);
}

void InputField::OnUpdate() {
  if (!_editing) return;
  const bool erase = Input::WasPressed(Key::Backspace);
  if (erase || !Input::TypedText().empty()) {
    // Typed text is added before erasing, so a Backspace in the same frame removes the newest
    // character.
    std::string text = _text + Input::TypedText();
    if (erase) EraseLastCharacter(text);
    SetText(std::move(text));
  }
  // Checked last, so that `OnEndEdit` receives what was typed in this frame.
  if (Input::WasPressed(Key::Enter)) EndEditing();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::Activate() {
  if (_editing) return;
  _editing = true;
  Show();
  Input::OnFingerDown().Add(this, [this](const Finger& finger) {
    if (!ContainsScreenPoint(GetRect(), finger.position)) EndEditing();
  });
}

void InputField::EndEditing() {
  if (!_editing) return;
  // Cleared before the event, so a handler that disables the field does not end the editing twice.
  _editing = false;
  Input::OnFingerDown().RemoveAll(this);
  Show();
  OnEndEdit.Invoke(_text);
}

void InputField::Show() {
  if (_label) _label->SetText(_editing ? _text + std::string(kCaret) : _text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
}

}  // namespace engine
