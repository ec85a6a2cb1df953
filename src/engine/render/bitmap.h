#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace engine {

/// Whole pixels, counted from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, row after row from the bottom.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Color32> pixels;

  Bitmap() = default;
  /// Throws `ArgumentError` for a negative size.
  Bitmap(int width, int height, Color32 fill = {});

  /// From a PNG, JPEG or SVG file's bytes; absent when they are none of these.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// Empty for a picture without pixels.
  std::string EncodePng() const;

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  PixelRect Area() const { return {0, 0, width, height}; }
  bool Contains(const PixelRect& area) const;

  /// Throws `ArgumentError` when `area` reaches outside the picture.
  Bitmap Cropped(const PixelRect& area) const;
  /// Stretched to a new size with bilinear filtering.
  Bitmap Scaled(int newWidth, int newHeight) const;
};

}  // namespace engine
