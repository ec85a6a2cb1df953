#pragma once

#include "engine/scene/behaviour.h"
#include "game/level/flow/game_flow.h"

namespace Ostrel {

/// Holds the place of a reward display: it hears each run start, and has nothing to show.
class RewardBox final : public engine::Behaviour {
 public:
  void UpdateDataFromStage() {}

 private:
  void OnStart() override { GameFlow::Event::AfterStartGame().Add(this, &RewardBox::UpdateDataFromStage); }
};

}  // namespace Ostrel
