/*
 * Derives a repeatable colour from a text by hashing it and using the hash as a hue.
 */
#include "framework/core/extensions/color_extensions.h"

#include "engine/base/text.h"
#include "framework/core/tools/text/utf16.h"

namespace ColorExtensions {
namespace {

namespace Utf16 = Corvana::Tools::Utf16;

constexpr std::uint32_t kHashFactor = 31;
constexpr float kFirstSkippedHue = 220 / 360.0f;
constexpr float kSkippedHues = 50 / 360.0f;

engine::Color FromHsv(float hue, float saturation, float brightness) {
  const auto channel = [&](float offset) {
    // At hue 0, offset 5 clamps to 0 and gives full brightness, while offsets 3 and 1 give
    // brightness * (1 - saturation).
    const float sector = std::fmod(offset + hue * 6, 6.0f);
    return brightness * (1 - saturation * engine::Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace

std::int32_t GetHashCode(std::string_view text) {
  std::uint32_t hash = 0;
  // Unsigned arithmetic makes the wrap-around well defined. "ab" gives 97 * 31 + 98 = 3105.
  const auto add = [&](std::uint32_t unit) { hash = hash * kHashFactor + unit; };
  while (!text.empty()) {
    const char32_t codePoint = engine::TakeCodePoint(text);
    if (codePoint < Utf16::kFirstPairedCodePoint) {
      add(codePoint);
    } else {
      add(Utf16::HighSurrogateOf(codePoint));
      add(Utf16::LowSurrogateOf(codePoint));
    }
  }
  return static_cast<std::int32_t>(hash);
}

engine::Color GetUniqueColor(std::string_view text, float saturation, float brightness) {
  float hue = static_cast<float>(static_cast<std::uint32_t>(GetHashCode(text))) * 0x1p-32f;
  // A hue of 252 degrees becomes 302. The largest pass 360, which the fmod in FromHsv wraps.
  if (hue >= kFirstSkippedHue) hue += kSkippedHues;
  return FromHsv(hue, saturation, brightness);
}

}  // namespace ColorExtensions
