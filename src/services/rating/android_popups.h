#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "services/rating/message_state.h"

namespace Corvana::Services::MetaGame::Rating {

// Each of these shows a popup of the host and waits, on an object whose name the host knows, for the index of the
// button that was pressed. It then raises its event and destroys its object. A reply that is not a 16-bit number throws
// `FormatError`, and the popup goes on waiting.

/// Asks for a rating; the first button opens `appLink`.
class AndroidRateUsPopUp final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AndroidRateUsPopUp>& type);

  static engine::Event<MESSAGE_STATE>& onRateUSPopupComplete();
  static engine::Ref<AndroidRateUsPopUp> Create() { return Create("Like the Game?", "Rate US"); }
  static engine::Ref<AndroidRateUsPopUp> Create(std::string title, std::string message, std::string rate = "Rate Now",
                                                std::string remind = "Ask me later",
                                                std::string declined = "No, thanks");

  void init() const;
  void OnRatePopUpCallBack(const std::string& buttonIndex);

  std::string title;
  std::string message;
  std::string rate;
  std::string remind;
  std::string declined;
  std::string appLink;
};

/// Asks yes or no; yes opens `urlString`.
class AndroidDialog final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AndroidDialog>& type);

  static engine::Event<MESSAGE_STATE>& onDialogPopupComplete();
  static engine::Ref<AndroidDialog> Create(std::string title, std::string message, std::string yes = "Yes",
                                           std::string no = "No");

  void init() const;
  void OnDialogPopUpCallBack(const std::string& buttonIndex);

  std::string title;
  std::string message;
  std::string yes;
  std::string no;
  std::string urlString;
};

/// Tells something. With its one button, any reply will do.
class AndroidMessage final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AndroidMessage>& type);

  static engine::Event<MESSAGE_STATE>& onMessagePopupComplete();
  static engine::Ref<AndroidMessage> Create(std::string title, std::string message, std::string ok = "Ok");

  void init() const;
  void OnMessagePopUpCallBack(const std::string& buttonIndex);

  std::string title;
  std::string message;
  std::string ok;
};

}  // namespace Corvana::Services::MetaGame::Rating
