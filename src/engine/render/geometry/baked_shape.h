#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/geometry/primitives.h"

namespace engine {

/// A list of parts welded into one piece of geometry, at each level of detail that has been asked for.
class BakedShape {
 public:
  /// Every copy of a template gets the same one.
  static std::shared_ptr<BakedShape> Of(std::span<const ShapePart> parts);

  explicit BakedShape(std::span<const ShapePart> parts);

  /// At least as fine as `detail`, down to the finest level that there is.
  const Geometry& At(Detail detail);
  const Extent& LocalExtent() const { return _extent; }
  bool HasTranslucentPart() const { return _translucent; }

 private:
  static constexpr int kLevels = 9;  ///< Each doubles the tolerance.

  Geometry Bake(Detail detail) const;

  std::vector<ShapePart> _parts;
  Extent _extent;
  bool _translucent = false;
  std::array<std::optional<Geometry>, kLevels> _visible, _shadows;
};

}  // namespace engine
