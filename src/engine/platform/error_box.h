#pragma once

#include <functional>
#include <string>

namespace engine {

/// Shows an error in a box on the desktop, and returns once the player has closed it. Where there is no display it
/// shows nothing, and gives false. For what the terminal says too, as a program started from a desktop entry has none.
bool ShowErrorBox(const std::string& title, const std::string& text);

/// Takes the place of the desktop's box, so that a test of a program's start can see what it would show without
/// waiting for a person to close it; an empty one gives the boxes back to the desktop. It belongs to the process, not
/// to an engine, since a start that fails may have none.
using ErrorBoxShower = std::function<bool(const std::string& title, const std::string& text)>;
void SetErrorBoxShower(ErrorBoxShower shower);

}  // namespace engine
