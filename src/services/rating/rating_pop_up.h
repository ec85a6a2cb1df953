#pragma once

#include <string>

#include "engine/async/promise.h"
#include "services/rating/message_state.h"

namespace Corvana::Services::MetaGame::Rating::RatingPopUp {

/// Asks the player to rate the game. Rejects when it has been called before in this run, and for good once the player
/// has rated or declined. `location` tells analytics where in the game it was asked.
engine::Promise<MESSAGE_STATE> ShowRatePopUp(const std::string& title, const std::string& message,
                                             const std::string& location);

}  // namespace Corvana::Services::MetaGame::Rating::RatingPopUp
