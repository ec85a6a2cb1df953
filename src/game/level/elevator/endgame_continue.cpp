/*
 * Picks the way out of a finished floor from a shared flag, read at the moment of the call. The
 * behaviour only hands its two scene references to the free function, so other callers get the
 * same choice.
 */
#include "game/level/elevator/endgame_continue.h"

#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel {

void ContinueAfterFloor(const BoolReference& buildingIsComplete, FloorTransitionController& transition) {
  engine::Log::Info("CONTINUE");
  if (buildingIsComplete.Value) {
    MyGameController::Instance()->GoHome();
  } else {
    // Only sets a flag that the hand-over routine polls, so the arrival does not happen within
    // this call.
    transition.ContinueTransition();
  }
}

void EndgameContinue::Describe(engine::TypeBuilder<EndgameContinue>& type) {
  type.Field("_floorTransitionController", &EndgameContinue::_floorTransitionController)
      .Field("_buildingIsComplete", &EndgameContinue::_buildingIsComplete)
      .Operation("Continue", &EndgameContinue::Continue);
}

void EndgameContinue::Continue() { ContinueAfterFloor(*_buildingIsComplete, *_floorTransitionController); }

}  // namespace Ostrel
