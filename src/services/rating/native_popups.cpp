/*
 * Offers the popups as plain objects that hold texts and links, and leaves the showing to the
 * Android components. Only the rating dialog reports back, by turning the component's shared event
 * into a promise.
 */
#include "services/rating/native_popups.h"

#include "services/rating/android_popups.h"

namespace Corvana::Services::MetaGame::Rating {

NativeRateUS::NativeRateUS(std::string title, std::string message, std::string yes, std::string later, std::string no)
    : title(std::move(title)),
      message(std::move(message)),
      yes(std::move(yes)),
      later(std::move(later)),
      no(std::move(no)) {}

engine::Promise<MESSAGE_STATE> NativeRateUS::InitRateUS() {
  // The labels map by position: `yes` is the rate button, `later` remind and `no` declined.
  const auto popup = AndroidRateUsPopUp::Create(title, message, yes, later, no);
  popup->appLink = appLink;
  // A new promise for each showing. It must be set before the lambda copies this object, or the
  // copy would settle the previous one.
  promise = {};
  // The subscription ends with the popup, and its copy of this object shares the promise.
  AndroidRateUsPopUp::onRateUSPopupComplete().Add(popup.Get(),
                                                  [copy = *this](MESSAGE_STATE state) { copy.CallBack(state); });
  return promise;
}

void NativeRateUS::CallBack(MESSAGE_STATE state) const {
  // The event is shared by all rating popups, so more than one answer may arrive; the first one
  // counts.
  if (promise.IsPending()) promise.Resolve(state);
}

NativeDialog::NativeDialog(std::string title, std::string message, std::string yesButtonText, std::string noButtonText)
    : title(std::move(title)),
      message(std::move(message)),
      yesButton(std::move(yesButtonText)),
      noButton(std::move(noButtonText)) {}

// The link is set after the dialog is shown, which works because it is read only when yes is
// pressed.
void NativeDialog::Init() const { AndroidDialog::Create(title, message, yesButton, noButton)->urlString = urlString; }

void NativeMessage::init(const std::string& title, const std::string& message, const std::string& ok) const {
  AndroidMessage::Create(title, message, ok);
}

}  // namespace Corvana::Services::MetaGame::Rating
