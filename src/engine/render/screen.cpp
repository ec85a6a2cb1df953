/*
 * Keeps the screen's size and density in one global record, which the getters read afresh on each
 * call, so a value that was set shows at once to whoever asks next.
 */
#include "engine/render/screen.h"

#include "engine/base/global.h"

namespace engine::Screen {
namespace {

struct ScreenState {
  int width = kDefaultWidth, height = kDefaultHeight;
  float dpi = kDefaultDpi;
};

}  // namespace

int Width() { return Global<ScreenState>().width; }
int Height() { return Global<ScreenState>().height; }
Vec2 Size() { return {Width(), Height()}; }
float Dpi() { return Global<ScreenState>().dpi; }

void SetSize(int width, int height) {
  auto& screen = Global<ScreenState>();
  screen.width = width;
  screen.height = height;
}

void SetDpi(float dpi) { Global<ScreenState>().dpi = dpi; }

}  // namespace engine::Screen
