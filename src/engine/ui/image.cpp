#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/paint/atlas.h"

namespace engine {
namespace {

constexpr Color kLipShade{0.74f, 0.74f, 0.82f};  ///< Cool, like the shadows of the scene.
constexpr float kGlossHeight = 0.36f;            ///< Of the face.
constexpr float kGlossMargin = 0.09f;            ///< Of the face's shorter side.
constexpr int kLargestRadius = 400;              ///< Pixels; rounder corners are stretched from this.

Rect Inset(const Rect& rect, Vec2 margin) { return Rect::FromCorners(rect.Min() + margin, rect.Max() - margin); }

/// A rounded rectangle or, with a `thickness`, its outline.
void AddRounded(GraphicMesh& mesh, const MeshContext& context, const Rect& rect, float radius, Color color,
                float thickness = 0) {
  if (rect.IsEmpty() || color.a <= 0) return;
  const float shownRadius =
      std::min({std::max(radius, thickness), rect.width / 2, rect.height / 2}) * context.pixelsPerUnit;
  const int pixels = std::min(static_cast<int>(shownRadius), kLargestRadius);
  if (pixels < 1) return mesh.AddQuad(rect, color);

  const float pixel = (pixels < kLargestRadius ? 1 : shownRadius / pixels) / context.pixelsPerUnit;
  const int ring = thickness > 0 ? std::max(RoundToInt(thickness / pixel), 1) : 0;
  const Atlas::Region disc = context.atlas.DiscRegion(pixels, ring);
  if (disc.uv.IsEmpty()) return;
  // The corner takes the margin too.
  const float corner = pixels + 1.0f;
  const float texel = disc.uv.width / disc.size.x;
  mesh.AddSliced(Inset(rect, Vec2(-pixel)), Vec4(corner * pixel), color, disc.uv, Vec4(corner * texel));
  // The disc is solid from its second texel in along a side, which falls on the rectangle's edge. Within the rows and
  // the columns of the straight sides, a pixel more than the corners keeps the filtering of their texels out.
  if (thickness > 0 || ToColor32(color).a < 255) return;
  const float round = (corner + 1) * pixel;
  mesh.AddOpaque(Inset(rect, {0, round}));
  mesh.AddOpaque(Inset(rect, {round, 0}));
}

}  // namespace

void Describe(TypeBuilder<Image::Fill>& type) {
  using enum Image::Fill;
  type.Name("ImageFill").Value("Horizontal", Horizontal).Value("Vertical", Vertical).Value("Radial", Radial);
}

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::_sprite)
      .Field("stretch", &Image::_stretch)
      .Field("radius", &Image::_radius)
      .Field("border", &Image::_border)
      .Field("borderColor", &Image::_borderColor)
      .Field("lip", &Image::_lip)
      .Field("gloss", &Image::_gloss)
      .Field("fill", &Image::_fill)
      .Field("fillAmount", &Image::_fillAmount);
}

void Image::BuildMesh(GraphicMesh& mesh, const MeshContext& context) {
  if (_fillAmount <= 0 || context.rect.IsEmpty()) return;
  const float amount = Clamp01(_fillAmount);
  const Vec2 axis(_fill == Fill::Horizontal, _fill == Fill::Vertical);
  Rect rect = context.rect;
  if (_sprite) {
    rect = AddSprite(mesh, context);
    if (amount < 1 && _fill != Fill::Radial) mesh.Cut(rect.Min() + rect.Size() * amount, axis);
  } else {
    // A plate is shortened instead of cut, so that a bar keeps its round end.
    AddPlate(mesh, context, Rect::FromCorners(rect.Min(), rect.Max() - rect.Size() * axis * (1 - amount)));
  }
  if (amount < 1 && _fill == Fill::Radial) mesh.KeepSector(rect.Center(), amount);
}

Rect Image::AddSprite(GraphicMesh& mesh, const MeshContext& context) const {
  const Sprite& sprite = *_sprite;
  if (!sprite.GetTexture() || sprite.GetRect().IsEmpty()) return context.rect;
  const bool sliced = sprite.Border() != Vec4(0);

  Rect rect = context.rect;
  if (!_stretch && !sliced) {
    const Vec2 scales = rect.Size() / sprite.Size();
    const Vec2 pixels = glm::round(sprite.Size() * std::min(scales.x, scales.y) * context.pixelsPerUnit);
    rect = Inset(rect, (rect.Size() - pixels / context.pixelsPerUnit) / 2.0f);
  }

  Rect uv = sprite.UvRect();
  if (context.atlas.Accepts(_sprite)) {
    const Vec2 shown = rect.Size() * context.pixelsPerUnit;
    const Atlas::Region copy = context.atlas.PictureRegion(_sprite, sliced ? sprite.Size() : shown);
    if (copy.uv.IsEmpty()) return rect;
    if (_border > 0 && !sliced) AddSpriteOutline(mesh, context, rect, rect.Size() / copy.size);
    // An enlarged picture would blend its edge with the gap around it.
    const bool enlarged = shown.x > copy.size.x + 1 || shown.y > copy.size.y + 1;
    uv = enlarged ? Inset(copy.uv, copy.uv.Size() / copy.size / 2.0f) : copy.uv;
  } else {
    mesh.SetTexture(sprite.GetTexture());
  }

  const Vec2 texel = uv.Size() / sprite.Size();
  mesh.AddSliced(rect, sprite.Border(), GetColor(), uv, sprite.Border() * Vec4(texel, texel));
  return rect;
}

void Image::AddSpriteOutline(GraphicMesh& mesh, const MeshContext& context, const Rect& rect, Vec2 texel) const {
  // A picture shown less than a pixel wide, as in a window shrunk to a few pixels, has no edge to outline, and the
  // outline's width in texels would grow without bound as its texel shrinks.
  if (!(rect.width * context.pixelsPerUnit >= 1 && texel.x > 0)) return;
  const int width = std::max(RoundToInt(_border / texel.x), 1);
  const Atlas::Region silhouette = context.atlas.PictureRegion(_sprite, rect.Size() * context.pixelsPerUnit, width);
  const Color color = _borderColor.WithAlpha(_borderColor.a * GetColor().a);
  Rect grown = Inset(rect, silhouette.offset * texel);
  mesh.AddQuad(grown, color, silhouette.uv);
  grown.y -= std::round(_lip * context.pixelsPerUnit) / context.pixelsPerUnit;
  if (_lip > 0) mesh.AddQuad(grown, color, silhouette.uv);
}

void Image::AddPlate(GraphicMesh& mesh, const MeshContext& context, Rect rect) const {
  const Color color = GetColor();
  const Rect face = Rect::FromCorners(rect.Min() + Vec2(0, _lip), rect.Max());
  const float radius = std::min({_radius, face.width / 2, face.height / 2});
  if (_lip > 0) {
    // Only the strip that can show: painting a whole panel twice is what a software renderer cannot afford.
    const Rect strip{rect.x, rect.y + _sunk, rect.width, std::min(face.height, 2 * radius + _lip)};
    AddRounded(mesh, context, strip, radius, color * kLipShade);
  }
  AddRounded(mesh, context, Inset(face, Vec2(_border / 2)), radius - _border / 2, color);
  if (_gloss > 0) {
    const float margin = std::min(face.width, face.height) * kGlossMargin;
    Rect gloss = Inset(face, Vec2(margin + radius / 8, margin));
    gloss = Rect::FromCorners({gloss.x, gloss.Max().y - face.height * kGlossHeight}, gloss.Max());
    AddRounded(mesh, context, gloss, radius - margin, kWhite.WithAlpha(_gloss * color.a));
  }
  if (_border > 0) AddRounded(mesh, context, face, radius, _borderColor, _border);
}

}  // namespace engine
