/*
 * Converts pictures between file bytes and `Bitmap`, and cuts or resizes them. Bitmaps store the
 * bottom row first and SDL surfaces the top row, so both decoding and encoding copy row by row
 * through `RowOf`, which does the flip.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/base/errors.h"
#include "engine/math/math.h"

namespace engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Surfaces run from the top.
void* RowOf(const SDL_Surface& surface, int y) {
  // With a height of 4, row 0 is the surface's row 3. `pitch` is the length of a row in bytes and
  // may include padding, so it cannot be replaced by the width times the pixel size.
  return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

/// Downloaded bytes get here too, so only the three decoders that the game needs are let near them. Pictures are
/// decoded on worker threads as well, and the decoders' first use sets them up, so that happens once, on whichever
/// comes first.
Surface Load(std::string_view bytes) {
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // The stream reads the caller's bytes in place, and SDL gives null for an empty buffer.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  // Each test puts the stream back where it was, so the next test or the loader starts at the
  // beginning. The loaders leave the stream open, hence the close below.
  Surface surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                  : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                  : IMG_isSVG(stream) ? IMG_LoadSVG_RW(stream)
                                      : nullptr);
  SDL_RWclose(stream);
  return surface;
}

size_t AppendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& bytes = *static_cast<std::string*>(stream->hidden.unknown.data1);
  bytes.append(static_cast<const char*>(data), size * count);
  // SDL counts items, not bytes, and takes a smaller number for a failed write.
  return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  if (width < 0 || height < 0) throw ArgumentError(fmt::format("No picture is {}x{} pixels", width, height));
  // Widened before multiplying: 50000x50000 is 2.5 billion, too many for an `int`.
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Surface loaded = Load(bytes);
  // RGBA32 means the bytes r, g, b, a in memory on any processor, the layout that `Color32` must
  // share for the row copies.
  const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y)
    std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), bitmap.width * sizeof(Color32));
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  if (pixels.empty()) return {};
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  for (int y = 0; y < height; ++y) std::memcpy(RowOf(*surface, y), &At(0, y), width * sizeof(Color32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToBytes;
  stream.hidden.unknown.data1 = &bytes;
  // The 0 tells SDL not to close the stream, which lives on the stack and has no close function. A
  // failure returns an empty string, just as a picture without pixels does.
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return bytes;
}

bool Bitmap::Contains(const PixelRect& area) const {
  // Subtracting from the picture's size avoids the overflow that `area.x + area.width` could
  // cause. In a width of 100, 20 pixels at 90 fail because 20 > 10, while an empty area at 100
  // still fits.
  return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.width <= width - area.x &&
         area.height <= height - area.y;
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  if (!Contains(area))
    throw ArgumentError(fmt::format("{}x{} pixels at ({}, {}) reach outside a picture of {}x{}", area.width,
                                    area.height, area.x, area.y, width, height));
  Bitmap cropped(area.width, area.height);
  // Without the width test, an empty area would take the address of a pixel that may not exist.
  for (int y = 0; y < area.height && area.width > 0; ++y)
    std::copy_n(&At(area.x, area.y + y), area.width, &cropped.At(0, y));
  return cropped;
}

Bitmap Bitmap::Scaled(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  Bitmap scaled(newWidth, newHeight, {0, 0, 0, 0});
  // Must precede the sampling, as clamping to the range 0 to -1 is undefined. The result is fully
  // transparent.
  if (pixels.empty()) return scaled;
  const auto texel = [this](int x, int y) {
    const Color32 color = At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    return Vec4(color.r, color.g, color.b, color.a) / 255.0f;
  };
  const Vec2 ratio = Vec2(width, height) / Vec2(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      // Maps pixel centres to pixel centres. From 4 pixels to 2, x = 0 gives 0.5, an even mix of
      // pixels 0 and 1. From 2 to 4 it gives -0.25, so `low` is -1 and the share 0.75; clamping
      // makes both neighbours pixel 0.
      const Vec2 point = (Vec2(x, y) + 0.5f) * ratio - 0.5f, share = glm::fract(point);
      const glm::ivec2 low(glm::floor(point));
      const Vec4 mixed = glm::mix(glm::mix(texel(low.x, low.y), texel(low.x + 1, low.y), share.x),
                                  glm::mix(texel(low.x, low.y + 1), texel(low.x + 1, low.y + 1), share.x), share.y);
      scaled.At(x, y) = ToColor32({mixed.x, mixed.y, mixed.z, mixed.w});
    }
  }
  return scaled;
}

}  // namespace engine
