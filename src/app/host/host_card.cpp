#include "app/host/host_card.h"

#include "engine/ui/label.h"

namespace app {

void HostCard::Describe(engine::TypeBuilder<HostCard>& type) {
  type.Base<HostModal>()
      .Field("_title", &HostCard::_title)
      .Field("_text", &HostCard::_text)
      .Field("_buttons", &HostCard::_buttons)
      .Operation("Answer", &HostCard::Answer);
}

void HostCard::Show(const Content& content, std::function<void(int)> onAnswer) {
  _title->SetText(content.title);
  _text->SetText(content.text);
  for (int i = 0; i < _buttons->ChildCount(); ++i) {
    engine::SceneObject& button = _buttons->GetChild(i).Owner();
    button.SetActive(i < std::ssize(content.buttons));
    if (button.ActiveSelf()) button.GetComponentInChildren<engine::Label>()->SetText(content.buttons[i]);
  }
  _dismissal = content.dismissal;
  _onAnswer = std::move(onAnswer);
}

void HostCard::Answer(int button) {
  if (Close() && _onAnswer) _onAnswer(button);
}

}  // namespace app
