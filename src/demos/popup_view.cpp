/*
 * Opens native popups from scene buttons and logs the answers. The three popup kinds have separate
 * completion events, but one handler serves them all, so it learns which button was pressed and
 * not which popup it belonged to. The subscriptions last only while the view is enabled.
 */
#include "demos/popup_view.h"

#include "framework/core/log/harbek_log.h"
#include "services/rating/android_popups.h"

namespace Corvana::Services::MetaGame::Rating {
namespace {

// Holds the addresses of the events themselves, so adding and removing work on the same three. A
// further popup kind listed here is covered by both loops.
std::array<engine::Event<MESSAGE_STATE>*, 3> PopupEvents() {
  return {&AndroidRateUsPopUp::onRateUSPopupComplete(), &AndroidDialog::onDialogPopupComplete(),
          &AndroidMessage::onMessagePopupComplete()};
}

}  // namespace

void PopupView::Describe(engine::TypeBuilder<PopupView>& type) {
  type.Field("gameLink", &PopupView::gameLink)
      .Operation("ShowRating", &PopupView::ShowRating)
      .Operation("ShowDialog", &PopupView::ShowDialog)
      .Operation("ShowMessage", &PopupView::ShowMessage);
}

void PopupView::ShowRating() { AndroidRateUsPopUp::Create(); }

void PopupView::ShowDialog() {
  // The address is set on the object that `Create` returns, after the dialog has been created.
  AndroidDialog::Create("A question", "Open the web page?")->urlString = "https://example.com";
}

void PopupView::ShowMessage() { AndroidMessage::Create("A message", "This comes from the host."); }

void PopupView::OnEnable() {
  for (auto* event : PopupEvents()) event->Add(this, &PopupView::OnAnswer);
}

// Mirrors `OnEnable` with the same object and method. Without it, events would go on calling a
// disabled view, and enabling it again would subscribe it a second time.
void PopupView::OnDisable() {
  for (auto* event : PopupEvents()) event->Remove(this, &PopupView::OnAnswer);
}

void PopupView::OnAnswer(MESSAGE_STATE answer) {
  switch (answer) {
    case MESSAGE_STATE::RATED: return HarbekLog::Log("Rate Button pressed");
    case MESSAGE_STATE::DECLINED: return HarbekLog::Log("Declined Button pressed");
    case MESSAGE_STATE::REMIND: return HarbekLog::Log("Remind Button pressed");
    case MESSAGE_STATE::YES: return HarbekLog::Log("Yes button pressed");
    case MESSAGE_STATE::NO: return HarbekLog::Log("No button pressed");
    case MESSAGE_STATE::OK: return HarbekLog::Log("Ok button Clicked");
    // Closing a popup without choosing is ignored on purpose of this case; there is no `default`,
    // so compilers can warn when a new state is not handled.
    case MESSAGE_STATE::CLOSED: return;
  }
}

}  // namespace Corvana::Services::MetaGame::Rating
