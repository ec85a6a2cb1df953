#pragma once

#include "app/options.h"
#include "engine/runtime/engine.h"

namespace app {

/// The setup of the whole game: every layer's types and hooks, the assets, the data folder and the host.
/// The caller chooses the clock and the entropy.
engine::EngineSetup MakeSetup(const Options& options);

}  // namespace app
