/*
 * Draws a sprite, or a disc when none is set, as one quad spanned by the object's own axes or by
 * the view's.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/frame/disc_textures.h"

namespace engine {

void Describe(TypeBuilder<Facing>& type) {
  type.Value("forward", Facing::Forward).Value("up", Facing::Up).Value("camera", Facing::Camera);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>().Field("sprite", &SpriteRenderer::_sprite).Field("size", &SpriteRenderer::_size);
  type.Field("facing", &SpriteRenderer::_facing);
}

DrawState SpriteRenderer::State() const {
  DrawState state = Renderer::State();
  state.texture = _sprite ? _sprite->GetTexture().Get() : &HardDisc();
  state.twoSided = true;
  return state;
}

Extent SpriteRenderer::WorldExtent() {
  Extent extent;
  extent.Add(GetTransform().Position(), glm::length(_size) * glm::length(GetTransform().WorldScale()) / 2);
  return extent;
}

void SpriteRenderer::Emit(Geometry& geometry, const View& view) {
  const Mat4& matrix = GetTransform().LocalToWorld();
  // Column 2 is the object's Z, so with `Up` the quad spans X and Z.
  Vec3 right(matrix[0]), up(matrix[_facing == Facing::Up ? 2 : 1]);
  if (_facing == Facing::Camera) {
    // Takes the view's directions but keeps the object's scale, so its rotation has no effect
    // here.
    right = view.Right() * glm::length(right);
    up = view.Up() * glm::length(up);
  }
  // Moves the centre so that the pivot falls on the object's position: pivot (0, 0) with size (2,
  // 1) shifts it by (1, 0.5).
  const Vec2 shift = _sprite ? (0.5f - _sprite->Pivot()) * _size : Vec2(0);
  const Rect uv = _sprite ? _sprite->UvRect() : Rect{0, 0, 1, 1};
  geometry.AddQuad(Vec3(matrix[3]) + right * shift.x + up * shift.y, right * (_size.x / 2), up * (_size.y / 2), Paint(),
                   uv.Min(), uv.Max());
}

}  // namespace engine
