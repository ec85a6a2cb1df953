#include "drive/drawing_commands.h"

#include <fmt/format.h>

#include <fstream>

#include "drive/driver.h"
#include "engine/base/errors.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

namespace drive {

namespace Graphics = engine::Graphics;

void Shot(Driver& driver, Arguments& arguments, engine::Node&) {
  const std::string file(arguments.Rest());
  if (file.empty()) throw engine::ArgumentError("a file name is missing");
  // A whole drawn frame, not a bare redraw: pictures of models in the interface are rendered during the frame, and
  // only while a device is open.
  Graphics::OpenOffscreen();
  Graphics::SetDrawing(true);
  driver.RunFrame();
  Graphics::SetDrawing(false);
  const engine::Bitmap picture = Graphics::Snapshot(Graphics::ScreenPicture());
  // Written in place, not replaced: the name may be that of a pipe or a device.
  if (!(std::ofstream(file, std::ios::binary) << picture.EncodePng() << std::flush))
    throw engine::StorageError(fmt::format("cannot write {}", file));
}

void Draw(Driver& driver, Arguments& arguments, engine::Node& answer) {
  const int frames = arguments.Count();
  arguments.End();
  Graphics::OpenOffscreen();
  Graphics::SetDrawing(true);
  for (int frame = 0; frame < frames; ++frame) {
    driver.RunFrame();
    Graphics::Finish();
  }
  Graphics::SetDrawing(false);
  answer.Set("drawCalls", Graphics::Statistics().drawCalls);
  answer.Set("triangles", Graphics::Statistics().triangles);
}

void ScreenCommand(Driver& driver, Arguments& arguments, engine::Node&) {
  constexpr int kSmallest = 64, kLargest = 4096;
  const int width = arguments.Count();
  const int height = arguments.Count();
  arguments.End();
  if (width < kSmallest || height < kSmallest || width > kLargest || height > kLargest)
    throw engine::ArgumentError(fmt::format("a screen is {} to {} pixels a side", kSmallest, kLargest));
  engine::Screen::SetSize(width, height);
  driver.RunFrame();
}

}  // namespace drive
