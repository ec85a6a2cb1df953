/*
 * Advances a patrol by one fixed time step per physics step unless it is stopped.
 */
#include "game/level/paths/patrol.h"

#include "engine/runtime/time.h"

void Patrol::Describe(engine::TypeBuilder<Patrol>& type) {
  type.Operation("Stop", &Patrol::Stop).Operation("Play", &Patrol::Play);
}

void Patrol::OnPhysicsStep() {
  if (!_stopped) Advance(engine::Time::FixedStep());
}
