#pragma once

#include "app/options.h"
#include "engine/runtime/engine.h"

namespace app {

/// The setup of the whole game: every layer's types and hooks, the assets, the data folder and the host.
/// The caller chooses the clock and the entropy.
engine::EngineSetup MakeSetup(const Options& options);

/// Plays the game in a window on the machine's clock until it quits, and gives the program's exit code. A start that
/// is refused, or an error that ends the game, is told on the terminal, and in a box on the desktop as well when the
/// options ask for one; the program then ends only once the box is closed.
int PlayInWindow(const Options& options);

}  // namespace app
