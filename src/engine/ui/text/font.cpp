/*
 * Finds the glyph for a character in an ordered list of FreeType faces and turns glyph outlines
 * into 8-bit coverage. Find picks the face and caches its answer, and Kerning and Rasterise use
 * the face number in that Glyph to reach the same FT_Face. An index has meaning only within its
 * own face, so the two numbers must stay together. Faces holds the library and opens a file the
 * first time it is asked for.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "font_files.h"

namespace engine {
namespace {

struct FaceFile {
  const char* path;
  float weight;  ///< Added to every stem, in font sizes, so that a light face sits well beside the black one.
};

constexpr std::array kFaceFiles{FaceFile{OSTREL_LATIN_FONT, 0.0f}, FaceFile{OSTREL_CHINESE_FONT, 0.03f}};

// FreeType's 26.6 fixed point has 64 units to a pixel, so 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64.0f); }

/// Renders through the glyph object, which owns the bitmap afterwards.
void Render(FT_Glyph& shape, Coverage& coverage) {
  // Success replaces the outline glyph in `shape` and frees it, so the caller's one FT_Done_Glyph
  // is right either way.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return;
  const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
  const int width = static_cast<int>(rendered.bitmap.width);
  const int height = static_cast<int>(rendered.bitmap.rows);
  coverage.width = width;
  coverage.height = height;
  coverage.left = rendered.left;
  // `top` counts upwards from the baseline: with 10 and 13 rows, the bottom stands at -3.
  coverage.bottom = rendered.top - height;
  coverage.alpha.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // FreeType's rows start at the top, so they are copied in reverse, one by one because the pitch
  // may exceed the width.
  for (int row = height - 1; row >= 0; --row) {
    const std::uint8_t* first = rendered.bitmap.buffer + row * rendered.bitmap.pitch;
    coverage.alpha.insert(coverage.alpha.end(), first, first + width);
  }
}

}  // namespace

struct Font::Faces {
  Faces() { FT_Init_FreeType(&library); }
  // This also closes the faces that were opened with the library.
  ~Faces() { FT_Done_FreeType(library); }

  /// Null when the file can't be read, which is reported once.
  FT_Face Open(std::size_t index) {
    // The mark is set before the attempt, so a failed file stays null and is neither opened nor
    // reported again.
    if (!std::exchange(tried[index], true) && FT_New_Face(library, kFaceFiles[index].path, 0, &open[index]) != 0) {
      Log::Error(std::string("Cannot read the font ") + kFaceFiles[index].path);
    }
    return open[index];
  }

  FT_Library library = nullptr;
  std::array<FT_Face, kFaceFiles.size()> open{};
  std::array<bool, kFaceFiles.size()> tried{};
};

Font::Font() : _faces(std::make_unique<Faces>()) {}
Font::~Font() = default;

Glyph Font::Find(char32_t character) {
  // The fallback goes in first: a character that no face has keeps index 0 and half a font size of
  // advance, and later calls skip the search.
  const auto [entry, isNew] = _glyphs.try_emplace(character, Glyph{.advance = 0.5f});
  for (std::uint16_t i = 0; isNew && i < kFaceFiles.size(); ++i) {
    const FT_Face face = _faces->Open(i);
    const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
    if (index == 0) continue;
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // The advance is in font units: 500 of 1000 per em give 0.5, and the second face adds its
    // 0.03.
    entry->second = {i, static_cast<std::uint16_t>(index),
                     static_cast<float>(advance) / face->units_per_EM + kFaceFiles[i].weight};
    break;
  }
  return entry->second;
}

float Font::Kerning(Glyph left, Glyph right) const {
  // Kerning is defined within one face. A nonzero index from Find also means that the face is
  // already open.
  if (left.face != right.face || left.index == 0 || right.index == 0) return 0.0f;
  const FT_Face face = _faces->open[left.face];
  FT_Vector kerning{};
  FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

Coverage Font::Rasterise(Glyph glyph, const GlyphStyle& style) {
  Coverage coverage;
  Rasterise(glyph, style, coverage);
  return coverage;
}

void Font::Rasterise(Glyph glyph, const GlyphStyle& style, Coverage& coverage) {
  // Reset first, so that the early returns below leave an empty coverage.
  coverage.width = coverage.height = coverage.left = coverage.bottom = 0;
  coverage.alpha.clear();
  const FT_Face face = _faces->Open(glyph.face);
  if (!face || FT_Set_Char_Size(face, 0, ToFixed(style.size), 0, 0) != 0) return;
  // Light hinting puts baselines and tops on the pixel grid and leaves the widths, which were measured unhinted.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return;
  // Both changes must reach the slot's outline before FT_Get_Glyph copies it. At size 50, a weight
  // of 0.03 is 1.5 pixels, matching what Find added to the advance.
  FT_Outline_Embolden(&face->glyph->outline, ToFixed(kFaceFiles[glyph.face].weight * style.size));
  FT_Outline_Translate(&face->glyph->outline, ToFixed(style.shift), 0);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape) != 0) return;
  FT_Stroker stroker = nullptr;
  if (style.outline > 0.0f && FT_Stroker_New(_faces->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, ToFixed(style.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  Render(shape, coverage);
  FT_Done_Glyph(shape);
}

}  // namespace engine
