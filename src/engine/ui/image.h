#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// A tinted sprite or, without one, a plate: a rectangle that may have round corners, a border, a darker lip and a
/// gloss.
/// On a sprite of the atlas, the border is an outline, and the lip draws that outline out downwards.
class Image final : public Graphic {
 public:
  /// The way in which the image shows as its fill amount grows. `Radial` runs clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  static void Describe(TypeBuilder<Image>& type);

  void SetSprite(const Ref<Sprite>& sprite) { Change(_sprite, sprite); }

  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }

  float Lip() const { return _lip; }
  /// Takes this much off the bottom of the lip, for a control that is drawn as much lower while it is pressed.
  void SetSunk(float depth) { Change(_sunk, depth); }
  float Sunk() const { return _sunk; }

 private:
  void BuildMesh(GraphicMesh& mesh, const MeshContext& context) override;
  /// Gives the rectangle that the picture takes.
  Rect AddSprite(GraphicMesh& mesh, const MeshContext& context) const;
  /// `texel` is the size of a pixel of the atlas's copy.
  void AddSpriteOutline(GraphicMesh& mesh, const MeshContext& context, const Rect& rect, Vec2 texel) const;
  void AddPlate(GraphicMesh& mesh, const MeshContext& context, Rect rect) const;

  Ref<Sprite> _sprite;
  bool _stretch = false;  ///< The sprite fills the rectangle instead of keeping its proportions.
  float _radius = 0;      ///< At most half the shorter side, so any large number makes a pill or a disc.
  float _border = 0;
  Color _borderColor;
  float _lip = 0;
  float _gloss = 0;  ///< The opacity of a highlight on the upper half.
  Fill _fill = Fill::Horizontal;
  float _fillAmount = 1;
  float _sunk = 0;
};

void Describe(TypeBuilder<Image::Fill>& type);

}  // namespace engine
