/*
 * Draws text as glyph quads from the atlas and measures it with the same layout step. `Arrange`
 * fills one global `TextLayout` that all labels share, so its result must be used before another
 * label is arranged. Changes to text or key go through `OnFieldsChanged`, which marks the mesh
 * dirty and, for an active label, lets a hugging rectangle follow the text.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/global.h"
#include "engine/ui/localization.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

constexpr float kSmallestFit = 0.4f;  ///< Of the label's font size.
/// Room that a label's mesh has from its first build, for each of its passes: a count, a price or a clock that grows
/// in play, such as "999.9ab" or "12:34:56", is then built again in the storage that it had.
constexpr std::size_t kGlyphsReserved = 8;

/// Adds each glyph of `layout`, grown by `outline` pixels and lowered by `drop` whole pixels.
void AddGlyphs(GraphicMesh& mesh, const MeshContext& context, const TextLayout& layout, Color color, float outline = 0,
               float drop = 0) {
  const float scale = context.pixelsPerUnit;
  for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
    const Vec2 pen = (context.rect.Min() + placed.pen) * scale;
    // Quads start on whole pixels to keep the glyphs sharp. Across, the rest goes to the atlas: a
    // pen at 20.6 gives pixel 20 and a shift of 0.6. Down, it is simply rounded, so a line shares
    // one baseline.
    const Vec2 pixel(std::floor(pen.x), std::round(pen.y) - drop);
    const Atlas::Region region =
        context.atlas.GlyphRegion(placed.glyph, {layout.FontSize() * scale, outline, pen.x - pixel.x});
    const Vec2 corner = pixel + region.offset;
    mesh.AddQuad(Rect::FromCorners(corner / scale, (corner + region.size) / scale), color, region.uv);
  }
}

}  // namespace

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>()
      .Field("text", &Label::_text)
      .Field("key", &Label::_key)
      .Field("size", &Label::_size)
      .Field("align", &Label::_align)
      .Field("wrap", &Label::_wrap)
      .Field("bestFit", &Label::_bestFit)
      .Field("hug", &Label::_hug)
      .Field("outline", &Label::_outline)
      .Field("shadow", &Label::_shadow)
      .Field("outlineColor", &Label::_outlineColor)
      .Property("Text", &Label::Text);
}

const std::string& Label::Text() const { return _key.empty() ? _text : Localization::Translate(_key); }

void Label::SetText(std::string_view text) {
  // With a key set, equal text is no reason to stop, since the key must still be dropped.
  if (_key.empty() && _text == text) return;
  _text = text;
  _key.clear();
  OnFieldsChanged();
}

void Label::SetKey(std::string_view key) {
  _key = key;
  OnFieldsChanged();
}

Vec2 Label::TextExtent() const { return Arrange(LocalRect().Size()).Extent(); }

Rect Label::TextBox() const {
  const Rect rect = LocalRect();
  const Vec2 extent = TextExtent();
  // The free room is split by the alignment: in a width of 200, a text of 120 at fraction 0.5
  // starts 40 from the left.
  const Vec2 min = rect.Min() + (rect.Size() - extent) * ToFractions(_align);
  return {min.x, min.y, extent.x, extent.y};
}

void Label::OnFieldsChanged() {
  MarkDirty();
  // An inactive label is skipped here and catches up in `OnEnable`.
  if (IsActiveAndEnabled()) Hug();
}

void Label::BuildMesh(GraphicMesh& mesh, const MeshContext& context) {
  const TextLayout& layout = Arrange(context.rect.Size());
  const float pixelSize = layout.FontSize() * context.pixelsPerUnit;
  const Color outlineColor = _outlineColor.WithAlpha(_outlineColor.a * GetColor().a);
  const std::size_t passes = 1 + (_shadow > 0 ? 1 : 0) + (_outline > 0 ? 1 : 0);
  // Each pass adds up to one quad per glyph: 12 glyphs with shadow and outline reserve 36.
  mesh.ReserveQuads(passes * std::max(layout.Glyphs().size(), kGlyphsReserved));
  // Passes run from back to front: shadow, outline, then the text over both. The drop is in whole
  // pixels, so at a pixel size of 48 a shadow of 0.05 gives 2.4, rounded to 2.
  if (_shadow > 0)
    AddGlyphs(mesh, context, layout, outlineColor, _outline * pixelSize, std::round(_shadow * pixelSize));
  if (_outline > 0) AddGlyphs(mesh, context, layout, outlineColor, _outline * pixelSize);
  AddGlyphs(mesh, context, layout, GetColor());
}

const TextLayout& Label::Arrange(Vec2 box) const {
  // A hugging label must not wrap or shrink to its width, because that width is itself set from
  // the text. An empty rectangle gives no bounds either.
  const bool bounded = !_hug && box.x > 0 && box.y > 0;
  const TextStyle style{.size = _size,
                        .minSize = bounded && _bestFit ? _size * kSmallestFit : 0,
                        .wrap = bounded && _wrap,
                        .align = ToFractions(_align)};
  TextLayout& layout = Global<TextLayout>();
  layout.Arrange(Global<Font>(), Text(), style, box);
  return layout;
}

void Label::Hug() {
  // Only the width follows the text; the height stays as it was set.
  if (_hug) GetRect().SetSize({TextExtent().x, GetRect().Size().y});
}

}  // namespace engine
