/*
 * Drives the engine from SDL's event queue. Each turn of `Run` handles the waiting events and,
 * unless the engine is paused, runs a frame, shows it and sleeps until the next is due. `Handle`
 * turns events into calls of `Input`, or into focus and pause changes on the engine. `FitScreen`
 * copies the viewport's size to `Screen`, first in the constructor and again when the window
 * changes, so that the game's picture of the screen matches the pointer positions, which are
 * mapped to the same viewport.
 */
#include "engine/platform/window_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

constexpr int kMouse = 0;  ///< Its pointer's id. Fingers count on from it.
constexpr int kPausedWaitMilliseconds = 250;

Window& OpenWindow() {
  const Ref<Texture> icon = Resources::Load<Texture>("icon");
  return Graphics::OpenWindow(Application::Project().name, icon ? icon->Pixels() : Bitmap(1, 1));
}

void HandleKey(const SDL_KeyboardEvent& key) {
  // Stands before the check for repeats, so that a held backspace goes on deleting; the keys below
  // report one press however long they are held.
  if (key.keysym.sym == SDLK_BACKSPACE) Input::KeyDown(Key::Backspace);
  if (key.repeat) return;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Input::KeyDown(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::KeyDown(Key::Enter);
    case SDLK_w: return Input::KeyDown(Key::W);
  }
}

}  // namespace

WindowLoop::WindowLoop(Engine& engine) : _engine(engine), _window(OpenWindow()) {
  FitScreen();
  Graphics::SetDrawing(true);
}

void WindowLoop::Run() {
  while (!_closed && !_engine.QuitRequested()) {
    // Given no event to fill, SDL waits but leaves what arrives in its queue for the loop below. A
    // paused game thus sleeps for up to 250 ms at a time instead of spinning.
    if (_engine.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Asked anew, as the events just handled may have paused or resumed the engine.
    if (_engine.IsPaused()) continue;
    _engine.RunFrame();
    _window.SetVerticalSync(Application::VSyncCount() > 0);
    Graphics::Present();
    HoldFrameRate();
  }
}

void WindowLoop::Handle(const SDL_Event& event) {
  // These are lambdas because `SDL_Event` is a union: each reads a member that is valid only for
  // its own types of event, so it must run in the matching case alone.
  const auto click = [&] { return _window.ToViewport({event.button.x, event.button.y}); };
  // Finger 0 becomes pointer 1, which keeps it apart from the mouse's 0.
  const auto finger = [&] { return kMouse + 1 + static_cast<int>(event.tfinger.fingerId & 0xffff); };
  // SDL gives a finger's place as a fraction of the window, while `ToViewport` takes mouse units:
  // 0.5 across a window 400 wide is 200.
  const auto touch = [&] { return _window.ToViewport(Vec2(event.tfinger.x, event.tfinger.y) * _window.Size()); };
  switch (event.type) {
    case SDL_QUIT: _closed = true; break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerDown(kMouse, click());
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerUp(kMouse, click());
      break;
    case SDL_MOUSEMOTION: Input::PointerMove(kMouse, _window.ToViewport({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEWHEEL: Input::Scroll(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: Input::PointerDown(finger(), touch()); break;
    case SDL_FINGERMOTION: Input::PointerMove(finger(), touch()); break;
    case SDL_FINGERUP: Input::PointerUp(finger(), touch()); break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
  }
}

// Losing the focus doesn't pause the engine here; being minimized or hidden does.
void WindowLoop::HandleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return _engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return _engine.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return _engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return _engine.SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return FitScreen();
  }
}

void WindowLoop::FitScreen() {
  const PixelRect viewport = _window.Viewport();
  Screen::SetSize(viewport.width, viewport.height);
  Screen::SetDpi(_window.Dpi());
}

void WindowLoop::HoldFrameRate() {
  const int rate = Application::TargetFrameRate();
  if (rate <= 0) return;
  // Frames are due at even steps, so that oversleeping does not add up; but a late one is not made up for.
  const double now = _engine.Setup().clock->Seconds();
  // At a rate of 50, with the last frame due at 1.00 and the clock at 1.005, the next is due at
  // 1.02 and the sleep is 0.015 s. With the clock at 1.10, the frame is due at once and the one
  // after it at 1.12. The maximum also keeps the sleep from being negative.
  _frameDue = std::max(_frameDue + 1.0 / rate, now);
  std::this_thread::sleep_for(std::chrono::duration<double>(_frameDue - now));
}

}  // namespace engine
