#pragma once

union SDL_Event;

namespace engine {

class Engine;
class Window;

/// Runs an engine in a real window: feeds it the player's input, shows its frames and sleeps between them.
class WindowLoop {
 public:
  /// Opens the window, so that the first scene knows the screen's size. Throws `Error` without a display or GL.
  explicit WindowLoop(Engine& engine);

  /// Returns when the game quits or the window is closed.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowChange(int change);
  void FitScreen();
  void HoldFrameRate();

  Engine& _engine;
  Window& _window;
  double _frameDue = 0;  ///< On the engine's clock.
  bool _closed = false;
};

}  // namespace engine
