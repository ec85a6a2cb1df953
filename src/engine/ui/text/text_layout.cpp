/*
 * Turns a text into placed glyphs: Arrange looks up each code point, then tries font sizes
 * downwards until the broken lines fit the box. BreakLines and BalanceLines work in font sizes, so
 * a new size changes only the width limit they are given. Pens become pixels once the size is
 * settled. Blanks are erased last, because the lines hold indices into `_glyphs`.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.2f;    ///< In font sizes.
constexpr float kShrinkStep = 0.95f;  ///< Coarse steps let labels share the glyphs of the atlas.
constexpr float kFitTolerance = 0.01f;
constexpr float kBalancePrecision = 0.5f;  ///< In font sizes.
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverStartsALine = U"，。！？、：；）》”…,.!?";

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // This comes first, so closing punctuation stays with what precedes it, even after a space or an
  // ideograph.
  if (kNeverStartsALine.find(after) != std::u32string_view::npos) return false;
  return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

}  // namespace

void TextLayout::Arrange(Font& font, std::string_view text, const TextStyle& style, Vec2 box) {
  _glyphs.clear();
  while (!text.empty()) {
    const char32_t character = TakeCodePoint(text);
    _glyphs.push_back({character, character == U'\n' ? Glyph{} : font.Find(character), {}});
  }

  // From 48 the sizes run 48, 45.6, 43.32 and so on. The maximum makes `minSize` itself the last
  // try, which is kept even if it does not fit.
  for (_fontSize = style.size;; _fontSize = std::max(_fontSize * kShrinkStep, style.minSize)) {
    const float maxWidth = style.wrap ? (box.x + kFitTolerance) / _fontSize : std::numeric_limits<float>::max();
    const bool wordsAreWhole = BreakLines(font, maxWidth);
    if (style.wrap && wordsAreWhole && _lines.size() > 1) BalanceLines(font, maxWidth);
    const float widest = std::ranges::max(_lines, {}, &Line::width).width;
    // The first line takes 1 and each further one 1.2, so three lines at size 50 are 170 pixels
    // high.
    _extent = Vec2(widest, 1.0f + kLinePitch * static_cast<float>(_lines.size() - 1)) * _fontSize;
    const bool fits = wordsAreWhole && _extent.x <= box.x + kFitTolerance && _extent.y <= box.y + kFitTolerance;
    if (fits || style.minSize <= 0.0f || _fontSize <= style.minSize) break;
  }

  // Capitals and digits, not the face's ascent and descent, are what looks centred on a button.
  const float top = _extent.y + (box.y - _extent.y) * style.align.y;
  // The first baseline lies 0.86 font sizes below the top, which is 43 pixels at size 50.
  float baseline = top - (1.0f + Font::kCapHeight) * 0.5f * _fontSize;
  for (const Line& line : _lines) {
    const float left = (box.x - line.width * _fontSize) * style.align.x;
    for (std::size_t i = line.begin; i < line.end; ++i)
      _glyphs[i].pen = {left + _glyphs[i].pen.x * _fontSize, baseline};
    baseline -= kLinePitch * _fontSize;
  }
  std::erase_if(_glyphs, [](const PlacedGlyph& placed) { return IsBlank(placed.character); });
}

bool TextLayout::BreakLines(const Font& font, float maxWidth) {
  _lines.clear();
  bool wordsAreWhole = true;
  std::size_t begin = 0;
  std::size_t lastBreak = 0;
  // Only a glyph that fits moves `i` on. Otherwise the line ends before `i`, or back at the last
  // break, and the glyphs from there are placed again on the next line. The first glyph of a line
  // never overflows, so the loop always ends.
  for (std::size_t i = 0; i < _glyphs.size();) {
    PlacedGlyph& placed = _glyphs[i];
    placed.pen.x = 0.0f;
    if (i > begin) {
      const PlacedGlyph& before = _glyphs[i - 1];
      placed.pen.x = before.pen.x + before.glyph.advance + font.Kerning(before.glyph, placed.glyph);
      if (MayBreakBetween(before.character, placed.character)) lastBreak = i;
    }
    // Blanks may hang over the edge, since MeasureLine does not count them.
    const bool overflows = i > begin && !IsBlank(placed.character) && placed.pen.x + placed.glyph.advance > maxWidth;
    if (!overflows) {
      ++i;
      if (placed.character != U'\n') continue;
    } else if (lastBreak > begin) {
      i = lastBreak;
    } else {
      wordsAreWhole = false;
    }
    _lines.push_back(MeasureLine(begin, i));
    begin = i;
  }
  // Even an empty text gets this line, and Arrange needs at least one to find the widest.
  _lines.push_back(MeasureLine(begin, _glyphs.size()));
  return wordsAreWhole;
}

void TextLayout::BalanceLines(const Font& font, float maxWidth) {
  const std::size_t lineCount = _lines.size();
  // Bisects between a width that fails and one that works: from 10 it tries 5, then 2.5 or 7.5,
  // until they are at most 0.5 apart.
  for (float tooNarrow = 0; maxWidth - tooNarrow > kBalancePrecision;) {
    const float width = (tooNarrow + maxWidth) / 2;
    if (BreakLines(font, width) && _lines.size() == lineCount) {
      maxWidth = width;
    } else {
      tooNarrow = width;
    }
  }
  // The last trial may have failed and left its own lines and pens behind.
  BreakLines(font, maxWidth);
}

TextLayout::Line TextLayout::MeasureLine(std::size_t begin, std::size_t end) const {
  while (end > begin && IsBlank(_glyphs[end - 1].character)) --end;
  return {begin, end, end > begin ? _glyphs[end - 1].pen.x + _glyphs[end - 1].glyph.advance : 0.0f};
}

}  // namespace engine
