#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// The plane of a sprite in the world: across its object's Z, lying across its Y, or turned to the camera.
enum class Facing { Forward, Up, Camera };
void Describe(TypeBuilder<Facing>& type);

/// A sprite in the world; without one, a disc.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

  DrawState State() const override;
  Extent WorldExtent() override;
  void Emit(Geometry& geometry, const View& view) override;

 private:
  const Material& DefaultMaterial() const override { return Material::DefaultTransparent(); }

  Ref<Sprite> _sprite;
  Vec2 _size{1};  ///< Local units.
  Facing _facing = Facing::Forward;
};

}  // namespace engine
