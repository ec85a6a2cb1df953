#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture. A PNG, JPEG or SVG file loads as a sprite of its whole picture.
class Sprite : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  /// Throws `ArgumentError` when `rect` reaches outside the texture. Destroying the sprite leaves the texture.
  static Ref<Sprite> Create(Ref<Texture> texture, const Rect& rect, Vec2 pivot = Vec2(0.5f));
  static Ref<Sprite> Create(Ref<Texture> texture);

  Ref<Texture> GetTexture() const { return _texture; }
  /// In the texture's pixels, from its bottom left.
  Rect GetRect() const;
  /// The same in shares of the texture.
  Rect UvRect() const;
  Vec2 Size() const { return GetRect().Size(); }
  /// In shares of the rectangle.
  Vec2 Pivot() const { return _pivot; }
  /// Left, bottom, right, top, in pixels: the edges that a sliced image does not stretch.
  Vec4 Border() const { return _border; }

 protected:
  Ref<Texture> _texture;

 private:
  std::optional<Rect> _rect;  ///< Absent for the whole texture.
  Vec2 _pivot{0.5f};
  Vec4 _border{0};
};

/// Lets `Resources` load picture files, as textures and as sprites.
void AddPictureLoaders();

}  // namespace engine
