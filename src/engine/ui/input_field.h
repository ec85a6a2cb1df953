#pragma once

#include <string>

#include "engine/scene/bound_event.h"
#include "engine/ui/control.h"

namespace engine {

class Label;

/// One line of text to type in. A click starts the editing; Enter, or a touch elsewhere, ends it.
class InputField final : public Control {
 public:
  static void Describe(TypeBuilder<InputField>& type);

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  BoundEvent<std::string> OnValueChanged;
  BoundEvent<std::string> OnEndEdit;

 private:
  void OnEnable() override { Show(); }
  void OnUpdate() override;
  void OnDisable() override;
  void Activate() override;
  void EndEditing();
  void Show();

  std::string _text;
  Ref<Label> _label;
  Ref<SceneObject> _placeholder;  ///< Shown while there is nothing else to show.
  bool _editing = false;
};

}  // namespace engine
