#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Packs rectangles into a square as they come, each where it reaches least high above the outline that those before
/// it leave, and of those places where it leaves the least room unused beneath it. Room under an overhang is lost.
class Skyline {
 public:
  explicit Skyline(int side = 0);

  /// Where a rectangle of that size goes, or nothing when it fits nowhere.
  std::optional<PixelRect> Place(glm::ivec2 size);

  int Side() const { return _side; }
  /// The share of the square taken by what was placed.
  float Fill() const;

 private:
  /// A stretch of the outline: everything below `y` from `x` to `x + width` is taken.
  struct Span {
    int x = 0, y = 0, width = 0;
  };

  std::vector<Span> _spans;  ///< From left to right, covering the whole side.
  int _side;
  long _placed = 0;  ///< Pixels.
};

}  // namespace engine
