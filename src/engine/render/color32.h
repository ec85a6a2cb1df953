#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/color.h"

namespace engine {

/// A colour of four bytes, as textures and vertices store it. Alpha is straight, not multiplied in.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color32&) const = default;
};

/// Channels outside 0..1 are clamped.
inline Color32 ToColor32(const Color& color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Color32 color) { return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f}; }

inline Color32 operator*(Color32 x, Color32 y) {
  const auto product = [](unsigned p, unsigned q) { return static_cast<uint8_t>((p * q + 127) / 255); };
  return {product(x.r, y.r), product(x.g, y.g), product(x.b, y.b), product(x.a, y.a)};
}

}  // namespace engine
