#include "demos/types.h"

#include "engine/runtime/engine.h"

namespace demos {

void Register(engine::EngineSetup& setup) { [[maybe_unused]] engine::TypeRegistry& types = setup.types; }

}  // namespace demos
