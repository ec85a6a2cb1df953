#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/errors.h"
#include "engine/base/sanitizer.h"
#include "engine/render/screen.h"

#ifdef OSTREL_ADDRESS_SANITIZER
/// The system's graphics driver and desktop bus each lose a block or two for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\nleak:libdbus-1\n"; }

/// The runtime notes the extent of a loaded library's thread-local block when a thread first asks for it, and after the
/// graphics driver has run it now and then notes a wild one for the main thread (such as 0x19cf to 0x1800002ad1), which
/// the leak check at exit then scans until its tracer crashes. The game's own thread-local data is static; without the
/// notes, a block that only a loaded library's thread-local data still held would be reported, never hidden.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {
namespace {

constexpr float kNarrowest = 9.0f / 21, kWidest = 3.0f / 4;
constexpr float kDesktopShare = 0.9f;
constexpr int kSmallestWidth = 180, kSmallestHeight = 320;

[[noreturn]] void Fail(std::string_view what, std::string reason) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw Error(fmt::format("{} ({})", what, reason));
}

/// A software renderer takes and frees megabytes in every frame. Handing them back to the system each time costs more
/// in page faults than the drawing itself.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
#endif
}

}  // namespace

Window::Window() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed) Fail("Cannot draw off screen", SDL_GetError());
  Open("", 1, 1, SDL_WINDOW_HIDDEN);
}

Window::Window(const std::string& title, const Bitmap& icon) {
  constexpr std::string_view kNoDisplay = "There is no display to open a window on";
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay, SDL_GetError());
  // Left to itself, the library falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    Fail(kNoDisplay, "neither DISPLAY nor WAYLAND_DISPLAY leads to one");

  SDL_Rect desktop{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = static_cast<int>(static_cast<float>(desktop.h) * kDesktopShare);
  Open(title, height * Screen::kDefaultWidth / Screen::kDefaultHeight, height,
       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(0);

  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32)) {
    auto* rows = static_cast<Color32*>(surface->pixels);
    for (int y = 0; y < icon.height; ++y)
      std::copy_n(&icon.At(0, icon.height - 1 - y), icon.width, rows + y * icon.width);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
  }
}

void Window::Open(const std::string& title, int width, int height, unsigned flags) {
  KeepFreedMemory();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // It only ever receives finished pictures.
  // The driver stays loaded from here on: it leaks when it is unloaded, and an engine that restarts opens it sooner.
  SDL_GL_LoadLibrary(nullptr);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags | SDL_WINDOW_OPENGL);
  _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
  if (!_context) Fail("OpenGL ES 3.0 is not available; is a graphics driver installed?", SDL_GetError());
}

Window::~Window() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

Vec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

Vec2 Window::SizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

PixelRect Window::Viewport() const {
  const glm::ivec2 size(SizeInPixels());
  return FitViewport(size.x, size.y);
}

Vec2 Window::ToViewport(Vec2 point) const {
  const PixelRect viewport = Viewport();
  const Vec2 size = Size();
  return Vec2(point.x, size.y - point.y) * SizeInPixels() / size - Vec2(viewport.x, viewport.y);
}

float Window::Dpi() const {
  float dpi = 0;
  return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void Window::SetVerticalSync(bool on) {
  if (on != _verticalSync) SDL_GL_SetSwapInterval(on ? 1 : 0);
  _verticalSync = on;
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

PixelRect FitViewport(int width, int height) {
  const auto atMost = [](int length, float limit) { return std::max(1, std::min<int>(length, std::lround(limit))); };
  const int fitWidth = atMost(width, static_cast<float>(height) * kWidest);
  const int fitHeight = atMost(height, static_cast<float>(width) / kNarrowest);
  return {(width - fitWidth) / 2, (height - fitHeight) / 2, fitWidth, fitHeight};
}

}  // namespace engine
