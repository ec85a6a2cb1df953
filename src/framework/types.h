#pragma once

namespace engine {
struct EngineSetup;
}

namespace framework {

/// Adds this layer's types, and its start hooks, to the setup of an engine.
void Register(engine::EngineSetup& setup);

}  // namespace framework
