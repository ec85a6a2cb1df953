/*
 * Turns a shape's primitives into geometry through a baked form, built on first need and shared by
 * the draw state, the extent and the emission.
 */
#include "engine/render/shape.h"

#include "engine/render/geometry/baked_shape.h"

namespace engine {

void Shape::Describe(TypeBuilder<Shape>& type) {
  type.Base<Renderer>().Field("parts", &Shape::parts);
  DescribeFields(type);
}

void Shape::OnFieldsChanged() {
  _baked.reset();
  // The cached extent came from the old bake, so it is marked stale too.
  _extentVersion = 0;
}

BakedShape& Shape::Baked() const {
  if (!_baked) {
    // Copies just the `Solid` base of the shape, so the single part keeps the default colour.
    const ShapePart whole{*this};
    _baked = BakedShape::Of(parts.empty() ? std::span(&whole, 1) : std::span(parts));
  }
  return *_baked;
}

DrawState Shape::State() const {
  DrawState state = Renderer::State();
  state.twoSided = false;
  if (state.material->blend == Blend::Opaque) state.fading |= Baked().HasTranslucentPart();
  return state;
}

Extent Shape::WorldExtent() {
  const Transform& transform = GetTransform();
  if (_extentVersion != transform.WorldVersion()) {
    _extentVersion = transform.WorldVersion();
    _worldExtent = Baked().LocalExtent().Transformed(transform.LocalToWorld());
  }
  return _worldExtent;
}

void Shape::Emit(Geometry& geometry, const View& view) {
  const Mat4& matrix = GetTransform().LocalToWorld();
  // Brings the tolerance into local units by the longest axis: 0.1 at a scale of 2 becomes 0.05.
  const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  if (scale == 0 || Paint().a == 0) return;
  geometry.Append(Baked().At({view.ToleranceAt(WorldExtent()) / scale, view.IsForShadow()}), matrix, Paint());
}

}  // namespace engine
