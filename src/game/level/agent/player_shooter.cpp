/*
 * Passes lock, unlock and target changes on to the GuyShooter on the same object.
 */
#include "game/level/agent/player_shooter.h"

#include "engine/scene/scene_object.h"
#include "game/level/combat/guy_shooter.h"

namespace Ostrel {

void PlayerShooter::Describe(engine::TypeBuilder<PlayerShooter>& type) {
  type.Operation("Init", &PlayerShooter::Init)
      .Operation("Lock", &PlayerShooter::Lock)
      .Operation("Unlock", &PlayerShooter::Unlock);
}

void PlayerShooter::OnWake() {
  _guyShooter = GetComponent<GuyShooter>();
  // Locked before shooting is switched on, so the standing wish to fire waits for Unlock.
  _guyShooter->Lock();
  _guyShooter->SetIsShooting(true);
}

void PlayerShooter::Init() { _guyShooter->SetIsTargetFound(false); }

void PlayerShooter::Lock() {
  _guyShooter->Lock();
  _guyShooter->DropTarget();
}

void PlayerShooter::Unlock() { _guyShooter->Unlock(); }

}  // namespace Ostrel
