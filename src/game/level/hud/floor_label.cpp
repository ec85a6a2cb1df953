/*
 * Stores a floor's state and spreads it over three animator bools.
 */
#include "game/level/hud/floor_label.h"

#include "engine/animation/animator.h"

namespace Ostrel {

// Exactly one bool ends up true, because each is compared with the same state; a new state needs
// its own bool here.
void FloorLabel::SetState(FloorState state) {
  _currentState = state;
  const auto animator = GetComponent<engine::Animator>();
  animator->SetBool("Todo", state == FloorState::Todo);
  animator->SetBool("Doing", state == FloorState::Doing);
  animator->SetBool("Done", state == FloorState::Done);
}

}  // namespace Ostrel
