#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// One shape of one of the font's faces.
struct Glyph {
  std::uint16_t face = 0;
  std::uint16_t index = 0;  ///< 0 when no face has the character.
  float advance = 0.0f;     ///< In font sizes.
};

/// How to rasterise a glyph. All lengths are pixels.
struct GlyphStyle {
  float size = 0.0f;
  float outline = 0.0f;  ///< The shape grows by this much on every side, with round corners.
  float shift = 0.0f;    ///< The fraction of a pixel by which the pen stands right of the pixel grid.
};

/// How much of each pixel a shape covers, bottom row first.
struct Coverage {
  int width = 0;
  int height = 0;
  int left = 0;  ///< From the pen to the lower left corner.
  int bottom = 0;
  std::vector<std::uint8_t> alpha;
};

/// The game's one typeface: a Latin face, and a Chinese one for the characters that it lacks.
/// Measuring needs no rasterising, and a face is opened only when a character needs it.
class Font {
 public:
  static constexpr float kCapHeight = 0.72f;  ///< In font sizes.

  Font();
  ~Font();

  Glyph Find(char32_t character);
  /// What to add to the advance between two neighbours, in font sizes.
  float Kerning(Glyph left, Glyph right) const;
  Coverage Rasterise(Glyph glyph, const GlyphStyle& style);
  /// The same into `coverage`, whose buffer is kept: one used again allocates only to grow.
  void Rasterise(Glyph glyph, const GlyphStyle& style, Coverage& coverage);

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
