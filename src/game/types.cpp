/*
 * Adds the game's types to the engine's setup in one call: run, actor and progression types
 * through their own functions, the analytics controllers directly.
 */
#include "game/types.h"

#include "engine/runtime/engine.h"
#include "game/analytics/advertising_controller.h"
#include "game/analytics/analytics_controller.h"
#include "game/level/actor_types.h"
#include "game/level/run_types.h"
#include "game/progression/progression_types.h"

namespace game {

void Register(engine::EngineSetup& setup) {
  AddRunTypes(setup.types);
  AddActorTypes(setup.types);
  AddProgressionTypes(setup.types);
  setup.types.Add<Ostrel::AnalyticsController, Ostrel::AdvertisingController>();
}

}  // namespace game
