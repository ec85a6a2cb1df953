#pragma once

#include <optional>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

/// Channels from 0 to 1 as the screen shows them, not premultiplied. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// The channels with alpha multiplied in, as the device blends them.
  constexpr Color Premultiplied() const { return {r * a, g * a, b * a, a}; }

  friend bool operator==(const Color&, const Color&) = default;
  friend Color operator+(Color x, Color y) { return FromVec4(x.ToVec4() + y.ToVec4()); }
  friend Color operator-(Color x, Color y) { return FromVec4(x.ToVec4() - y.ToVec4()); }
  friend Color operator*(Color x, Color y) { return FromVec4(x.ToVec4() * y.ToVec4()); }
  friend Color operator*(Color x, float factor) { return FromVec4(x.ToVec4() * factor); }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
