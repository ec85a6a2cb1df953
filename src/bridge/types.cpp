#include "bridge/types.h"

#include "engine/runtime/engine.h"

namespace bridge {

void Register(engine::EngineSetup& setup) { [[maybe_unused]] engine::TypeRegistry& types = setup.types; }

}  // namespace bridge
