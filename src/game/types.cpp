#include "game/types.h"

#include "engine/runtime/engine.h"

namespace game {

void Register(engine::EngineSetup& setup) { [[maybe_unused]] engine::TypeRegistry& types = setup.types; }

}  // namespace game
