#pragma once

namespace drive {

class Driver;

/// Taps, drags, holds, presses the back key and pauses, at random but by the game's seed, while that many seconds of
/// frames run. Half of its touches aim at controls, so that it gets deep into the screens. It never clicks a control
/// tagged "Quit".
void RunMonkey(Driver& driver, double seconds);

}  // namespace drive
