/*
 * Asks for a rating at most once per session, and no more once the player has rated or declined. A
 * refused request returns a rejected promise; otherwise the dialog's answer is passed on after the
 * saved flag is updated.
 */
#include "services/rating/rating_pop_up.h"

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/runtime/application.h"
#include "framework/data/store/data_save.h"
#include "services/analytics/popup_events.h"
#include "services/rating/native_popups.h"
#include "services/rating/rating_settings.h"

namespace Corvana::Services::MetaGame::Rating::RatingPopUp {
namespace {

using CustomUserData::DataSave;
using Answer = engine::Promise<MESSAGE_STATE>;

constexpr char kRatedKey[] = "alreadyRatedApp";

// Held in memory only, so a new launch may ask again.
struct State {
  bool _alreadyShownThisSession = false;
};

std::string StoreLink() {
  return engine::Resources::Load<RatingSettings>("RatingSettings")->storeLinkPrefix +
         engine::Application::Project().identifier;
}

}  // namespace

Answer ShowRatePopUp(const std::string& title, const std::string& message, const std::string& location) {
  if (std::exchange(engine::Global<State>()._alreadyShownThisSession, true)) {
    return Answer::Rejected(engine::InvalidOperationError("Already shown in this session."));
  }
  ExternalServices::Analytics::PopupEvents::ShowRatingPopUp(location);
  if (DataSave::Get<bool>(kRatedKey, false))
    return Answer::Rejected(engine::InvalidOperationError("Already rated app."));

  // A local is enough, since the subscription made in `InitRateUS` works on its own copy.
  NativeRateUS dialog(title, message);
  dialog.SetAppLink(StoreLink());
  return dialog.InitRateUS().Then([](MESSAGE_STATE answer) {
    // `REMIND` leaves the key unset, so the question can return in a later session.
    if (answer == MESSAGE_STATE::DECLINED || answer == MESSAGE_STATE::RATED) DataSave::Set(kRatedKey, true);
    return answer;
  });
}

}  // namespace Corvana::Services::MetaGame::Rating::RatingPopUp
