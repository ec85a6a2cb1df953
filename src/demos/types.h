#pragma once

namespace engine {
struct EngineSetup;
}

namespace demos {

/// Adds this layer's types, and its start hooks, to the setup of an engine.
void Register(engine::EngineSetup& setup);

}  // namespace demos
