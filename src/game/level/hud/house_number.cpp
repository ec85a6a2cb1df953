/*
 * Writes the mission title from the shared building variable, once at the start and again on each
 * return home.
 */
#include "game/level/hud/house_number.h"

#include "engine/ui/label.h"
#include "game/level/flow/game_flow.h"
#include "game/level/variables/variable_ref.h"

void HouseNumber::Describe(engine::TypeBuilder<HouseNumber>& type) {
  type.Field("_currentBuildingId", &HouseNumber::_currentBuildingId);
}

void HouseNumber::OnStart() {
  Ostrel::GameFlow::Event::OnGoHome().Add(this, &HouseNumber::UpdateHouseNumber);
  // The event tells only of later returns, so the first text is written here.
  UpdateHouseNumber();
}

// The value is shown as it stands: 4 gives "MISSION N°4".
void HouseNumber::UpdateHouseNumber() {
  GetComponent<engine::Label>()->SetText(fmt::format("MISSION N°{}", _currentBuildingId->Value));
}
