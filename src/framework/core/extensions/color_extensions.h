#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/color.h"

namespace ColorExtensions {

constexpr engine::Color WithAlpha(engine::Color c, float alpha) { return c.WithAlpha(alpha); }

/// Over the text's UTF-16 code units, wrapping around.
std::int32_t GetHashCode(std::string_view text);

/// Always the same for one text. It avoids the hues from blue to violet.
engine::Color GetUniqueColor(std::string_view text, float saturation = 0.6f, float brightness = 1);

}  // namespace ColorExtensions
