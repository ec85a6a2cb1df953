#pragma once

#include "drive/commands.h"

namespace drive {

/// `shot FILE`: saves the game as it stands to a PNG, without running a frame.
void Shot(Driver& driver, Arguments& arguments, engine::Node& answer);
/// `draw N`: runs frames, drawing and finishing each, and tells what the last one took.
void Draw(Driver& driver, Arguments& arguments, engine::Node& answer);
/// `screen W H`: gives the window another shape, as a player resizing it would, and runs a frame to lay it out.
void ScreenCommand(Driver& driver, Arguments& arguments, engine::Node& answer);

}  // namespace drive
