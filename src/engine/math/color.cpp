/*
 * Reads a hash colour from left to right, one or two hex digits per channel.
 */
#include "engine/math/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() == 3 ? 1 : 2;
  // Alpha stays 1 when the text gives none.
  Vec4 channels(1);
  for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
    unsigned value = 0;
    if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits) return std::nullopt;
    // Both lengths span 0 to 1: "8" gives 8/15, the same as "88" with 136/255.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return FromVec4(channels);
}

}  // namespace engine
