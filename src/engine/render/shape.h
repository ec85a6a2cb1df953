#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shape_part.h"

namespace engine {

class BakedShape;

/// A model made of primitives: the one that its own fields describe or, when it has `parts`, all of those.
class Shape final : public Renderer, public Solid {
 public:
  static void Describe(TypeBuilder<Shape>& type);

  /// Call it after changing the form from code.
  void OnFieldsChanged() override;

  DrawState State() const override;
  Extent WorldExtent() override;
  void Emit(Geometry& geometry, const View& view) override;

  std::vector<ShapePart> parts;

 private:
  BakedShape& Baked() const;

  mutable std::shared_ptr<BakedShape> _baked;
  Extent _worldExtent;
  uint32_t _extentVersion = 0;  ///< The transform's version for which `_worldExtent` holds.
};

}  // namespace engine
