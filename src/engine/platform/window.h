#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 3.0 context. Both makers throw, with a message fit for a player, when there is no
/// display or no such context.
class Window {
 public:
  /// An invisible one that needs no display.
  Window();
  /// An upright one, as tall as the desktop comfortably allows.
  Window(const std::string& title, const Bitmap& icon);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The pixels that the game fills: all of them, unless the window is too wide or too narrow and gets bars.
  PixelRect Viewport() const;
  /// From a position in a mouse event to the viewport's pixels, counted from its bottom left.
  Vec2 ToViewport(Vec2 point) const;
  /// In the units of mouse events, which on a dense screen are larger than pixels.
  Vec2 Size() const;
  /// Zero when the display doesn't say.
  float Dpi() const;

  void SetVerticalSync(bool on);
  void Present();

 private:
  void Open(const std::string& title, int width, int height, unsigned flags);
  Vec2 SizeInPixels() const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _verticalSync = false;
};

/// The largest centred part of `width` by `height` pixels whose shape the game supports, 9:21 to 3:4.
PixelRect FitViewport(int width, int height);

}  // namespace engine
