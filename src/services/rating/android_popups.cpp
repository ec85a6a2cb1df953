/*
 * Runs the three kinds of native popup as components on scene objects. `Create` makes the object,
 * stores the texts and calls `init`, which asks the host to show the popup. The reply arrives at
 * the operation registered in `Describe`, which destroys the object and reports the answer through
 * an event. Those events sit in one global `Events`, apart from the popups themselves.
 */
#include "services/rating/android_popups.h"

#include "engine/base/text.h"
#include "services/rating/android_native.h"

namespace Corvana::Services::MetaGame::Rating {
namespace {

// One event for each kind of popup, not for each popup: a handler hears the answers of all popups
// of its kind unless its subscription ends.
struct Events {
  engine::Event<MESSAGE_STATE> rateUs;
  engine::Event<MESSAGE_STATE> dialog;
  engine::Event<MESSAGE_STATE> message;
};

int ReadButton(const std::string& buttonIndex) {
  // Parsed as 16 bits: "2" gives 2, while "40000" is above 32767 and throws like text that is no
  // number.
  const auto index = engine::ParseNumber<std::int16_t>(buttonIndex);
  if (!index) throw engine::FormatError("not the index of a button: " + buttonIndex);
  return *index;
}

}  // namespace

void AndroidRateUsPopUp::Describe(engine::TypeBuilder<AndroidRateUsPopUp>& type) {
  // The reply finds the method by this text, so renaming the method in C++ alone does not change
  // the name it is reached by.
  type.Operation("OnRatePopUpCallBack", &AndroidRateUsPopUp::OnRatePopUpCallBack);
}

engine::Event<MESSAGE_STATE>& AndroidRateUsPopUp::onRateUSPopupComplete() { return engine::Global<Events>().rateUs; }

engine::Ref<AndroidRateUsPopUp> AndroidRateUsPopUp::Create(std::string title, std::string message, std::string rate,
                                                           std::string remind, std::string declined) {
  // The host's reply is addressed to an object of this name, so the name is part of the agreement
  // with the plug-in.
  const auto popup = engine::SceneObject::Create("AndroidRateUsPopUp")->AddComponent<AndroidRateUsPopUp>();
  popup->title = std::move(title);
  popup->message = std::move(message);
  popup->rate = std::move(rate);
  popup->remind = std::move(remind);
  popup->declined = std::move(declined);
  // Must follow the assignments, because `init` passes the texts to the host at once.
  popup->init();
  return popup;
}

void AndroidRateUsPopUp::init() const { AndroidNative::showRateUsPopUP(title, message, rate, remind, declined); }

void AndroidRateUsPopUp::OnRatePopUpCallBack(const std::string& buttonIndex) {
  MESSAGE_STATE answer = MESSAGE_STATE::RATED;
  switch (ReadButton(buttonIndex)) {
    // Keeps the initial `RATED`. `appLink` is read only now, which lets a caller set it after
    // `Create` has already shown the popup.
    case 0: AndroidNative::RedirectToAppStoreRatingPage(appLink); break;
    case 1: answer = MESSAGE_STATE::REMIND; break;
    case 2: answer = MESSAGE_STATE::DECLINED; break;
  }
  engine::Destroy(Owner());
  onRateUSPopupComplete().Raise(answer);
}

void AndroidDialog::Describe(engine::TypeBuilder<AndroidDialog>& type) {
  type.Operation("OnDialogPopUpCallBack", &AndroidDialog::OnDialogPopUpCallBack);
}

engine::Event<MESSAGE_STATE>& AndroidDialog::onDialogPopupComplete() { return engine::Global<Events>().dialog; }

engine::Ref<AndroidDialog> AndroidDialog::Create(std::string title, std::string message, std::string yes,
                                                 std::string no) {
  const auto popup = engine::SceneObject::Create("AndroidDialogPopup")->AddComponent<AndroidDialog>();
  popup->title = std::move(title);
  popup->message = std::move(message);
  popup->yes = std::move(yes);
  popup->no = std::move(no);
  popup->init();
  return popup;
}

void AndroidDialog::init() const { AndroidNative::showDialog(title, message, yes, no); }

void AndroidDialog::OnDialogPopUpCallBack(const std::string& buttonIndex) {
  // Read before the object is destroyed, so that a reply which throws leaves the popup in place to
  // receive another.
  const int button = ReadButton(buttonIndex);
  engine::Destroy(Owner());
  if (button == 0) {
    // `urlString` is needed only at this point, so it too may be set after `Create`. The page is
    // requested before the handlers hear of the answer.
    AndroidNative::RedirectToWebPage(urlString);
    onDialogPopupComplete().Raise(MESSAGE_STATE::YES);
  } else if (button == 1) {
    onDialogPopupComplete().Raise(MESSAGE_STATE::NO);
  }
}

void AndroidMessage::Describe(engine::TypeBuilder<AndroidMessage>& type) {
  type.Operation("OnMessagePopUpCallBack", &AndroidMessage::OnMessagePopUpCallBack);
}

// Separate from the dialog's event, so a listener for yes or no is not told of dismissed messages.
engine::Event<MESSAGE_STATE>& AndroidMessage::onMessagePopupComplete() { return engine::Global<Events>().message; }

engine::Ref<AndroidMessage> AndroidMessage::Create(std::string title, std::string message, std::string ok) {
  const auto popup = engine::SceneObject::Create("AndroidMessagePopup")->AddComponent<AndroidMessage>();
  popup->title = std::move(title);
  popup->message = std::move(message);
  popup->ok = std::move(ok);
  // As with the other popups, the texts must be in place by now.
  popup->init();
  return popup;
}

void AndroidMessage::init() const { AndroidNative::showMessage(title, message, ok); }

void AndroidMessage::OnMessagePopUpCallBack(const std::string& /*buttonIndex*/) {
  engine::Destroy(Owner());
  onMessagePopupComplete().Raise(MESSAGE_STATE::OK);
}

}  // namespace Corvana::Services::MetaGame::Rating
