#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "services/rating/message_state.h"

namespace Corvana::Services::MetaGame::Rating {

/// Logs the answer to every native popup while it is enabled.
class PopupView final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PopupView>& type);

  // For the buttons of the demonstration scene.
  void ShowRating();
  void ShowDialog();
  void ShowMessage();

  std::string gameLink = "market://details?id=com.example.game";

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnAnswer(MESSAGE_STATE answer);
};

}  // namespace Corvana::Services::MetaGame::Rating
