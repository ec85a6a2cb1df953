#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/host/host_modal.h"

namespace engine {
class Label;
}

namespace app {

/// A page or a popup of the substitute host: a title, a text and up to three buttons.
class HostCard final : public HostModal {
 public:
  struct Content {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    int dismissal = 0;  ///< The button that the back key stands for.
  };

  static void Describe(engine::TypeBuilder<HostCard>& type);

  void Show(const Content& content, std::function<void(int button)> onAnswer);
  void Answer(int button);
  void Dismiss() override { Answer(_dismissal); }

 private:
  engine::Ref<engine::Label> _title;
  engine::Ref<engine::Label> _text;
  engine::Ref<engine::Transform> _buttons;  ///< Their parent.
  int _dismissal = 0;
  std::function<void(int)> _onAnswer;
};

}  // namespace app
