/*
 * Keeps one replaceable handler for the whole process: a box goes to it while one is set, and
 * otherwise to SDL's blocking message box, whose zero for success becomes true.
 */
#include "engine/platform/error_box.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

ErrorBoxShower& Shower() {
  static ErrorBoxShower shower;
  return shower;
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& text) {
  if (const ErrorBoxShower& shower = Shower()) return shower(title, text);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void SetErrorBoxShower(ErrorBoxShower shower) { Shower() = std::move(shower); }

}  // namespace engine
