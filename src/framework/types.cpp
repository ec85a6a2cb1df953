#include "framework/types.h"

#include "engine/runtime/engine.h"

namespace framework {

void Register(engine::EngineSetup& setup) { [[maybe_unused]] engine::TypeRegistry& types = setup.types; }

}  // namespace framework
