#include "services/types.h"

#include "engine/runtime/engine.h"

namespace services {

void Register(engine::EngineSetup& setup) { [[maybe_unused]] engine::TypeRegistry& types = setup.types; }

}  // namespace services
