/*
 * Turns hold and fire calls into events: setting the same hold again raises nothing, and handlers
 * of a change still read the old IsHolding.
 */
#include "game/level/agent/perso_input.h"

#include "engine/base/log.h"

namespace Ostrel {

void PersoInput::Describe(engine::TypeBuilder<PersoInput>& type) {
  type.Property("IsHolding", &PersoInput::IsHolding).Operation("Fire", &PersoInput::Fire);
}

void PersoInput::SetIsHolding(bool holding) {
  if (holding == _isHolding) return;
  (holding ? OnStartHold : OnRelease).Raise();
  _isHolding = holding;
}

void PersoInput::Fire() {
  engine::Log::Info("Fire");
  OnFire.Raise();
}

}  // namespace Ostrel
