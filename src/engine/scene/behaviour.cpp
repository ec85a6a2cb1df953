/*
 * Connects a behaviour to the world, which applies its enabled state, and to the scheduler, which
 * runs its routines.
 */
#include "engine/scene/behaviour.h"

#include "engine/async/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
  type.Field("enabled", &Behaviour::_enabled).Operation("SetEnabled", &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Before waking, only the flag is kept.
  if (_woken) World::Current().Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!Owner().ActiveInHierarchy() || _destroyed) {
    Log::Error(fmt::format("a routine of {} cannot start: \"{}\" is not active", GetType().Name(), Path()));
    return {};
  }
  return Global<RoutineScheduler>().Start(std::move(routine), this);
}

void Behaviour::StopAllRoutines() {
  // The count spares a behaviour without routines the call to the scheduler.
  if (_routineCount > 0) Global<RoutineScheduler>().StopAllOf(*this);
}

}  // namespace engine
