#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text/font.h"

namespace engine {

/// The choices that decide where a text's glyphs stand.
struct TextStyle {
  float size = 48.0f;      ///< The font size.
  float minSize = 0.0f;    ///< Above 0, a text too large for its box shrinks until it fits, down to this size.
  bool wrap = false;       ///< Lines break at the box's width: between words, or between Chinese characters.
  Vec2 align{0.5f, 0.5f};  ///< (0, 0) is the box's lower left corner and (1, 1) its upper right.
};

/// Breaks a text into lines and places its glyphs in a box. Keeps its memory from one text to the next.
class TextLayout {
 public:
  struct PlacedGlyph {
    char32_t character;
    Glyph glyph;
    Vec2 pen;  ///< On the baseline, from the box's lower left corner.
  };

  void Arrange(Font& font, std::string_view text, const TextStyle& style, Vec2 box);

  std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
  /// The font size after shrinking.
  float FontSize() const { return _fontSize; }
  /// The room that the lines take.
  Vec2 Extent() const { return _extent; }

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  ///< In font sizes, without the blanks at the end.
  };

  /// Fills `_lines` and each pen's x, in font sizes. False when a word had to be split.
  bool BreakLines(const Font& font, float maxWidth);
  /// Breaks again at the least width that takes no more lines, so that no word is left alone on the last.
  void BalanceLines(const Font& font, float maxWidth);
  Line MeasureLine(std::size_t begin, std::size_t end) const;

  std::vector<PlacedGlyph> _glyphs;
  std::vector<Line> _lines;
  float _fontSize = 0.0f;
  Vec2 _extent{};
};

}  // namespace engine
