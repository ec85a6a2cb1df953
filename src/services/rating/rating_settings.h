#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Corvana::Services::MetaGame::Rating {

/// Where the player is sent to rate the game.
class RatingSettings final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<RatingSettings>& type) {
    type.Field("storeLinkPrefix", &RatingSettings::storeLinkPrefix);
  }

  std::string storeLinkPrefix;  ///< The application's identifier follows it.
};

}  // namespace Corvana::Services::MetaGame::Rating
