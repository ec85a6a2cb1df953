/*
 * Packs rectangles by tracking the top outline of what is already placed, as spans that run from
 * left to right without gaps. Place tries the rectangle at the left end of each span where it fits
 * in width, picks the lowest result, and then raises the outline there. Space buried under the
 * outline is not used again.
 */
#include "engine/ui/paint/skyline.h"

#include <algorithm>
#include <limits>

namespace engine {

Skyline::Skyline(int side) : _side(side) {
  if (side <= 0) return;
  // No span is narrower than a pixel, so a placement never grows the list.
  _spans.reserve(side);
  _spans.push_back({0, 0, side});
}

std::optional<PixelRect> Skyline::Place(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0 || size.x > _side || size.y > _side) return std::nullopt;

  std::size_t best = _spans.size();
  int bestY = 0, bestTop = std::numeric_limits<int>::max();
  long bestWaste = std::numeric_limits<long>::max();
  for (std::size_t first = 0; first < _spans.size() && _spans[first].x + size.x <= _side; ++first) {
    const int right = _spans[first].x + size.x;
    int y = 0;
    long below = 0;  ///< The area under the outline, across the rectangle's width.
    // Stops early once the top passes the best one. `below` is then incomplete, but the check on
    // `top` rejects the spot before the waste counts.
    for (std::size_t i = first; i < _spans.size() && _spans[i].x < right && y + size.y <= bestTop; ++i) {
      y = std::max(y, _spans[i].y);
      below += static_cast<long>(_spans[i].y) * (std::min(right, _spans[i].x + _spans[i].width) - _spans[i].x);
    }
    const int top = y + size.y;
    // A rectangle 4 wide over heights 2 and 5, each 2 wide, rests at 5 and wastes 20 - 14 = 6.
    const long waste = static_cast<long>(y) * size.x - below;
    // The lowest top wins, then the least waste, and a full tie keeps the spot further left.
    if (top > _side || top > bestTop || (top == bestTop && waste >= bestWaste)) continue;
    best = first;
    bestY = y;
    bestTop = top;
    bestWaste = waste;
  }
  if (best == _spans.size()) return std::nullopt;

  // The new span replaces those it covers, and cuts the one it reaches into.
  const int x = _spans[best].x, right = x + size.x;
  auto next = _spans.begin() + static_cast<std::ptrdiff_t>(best);
  while (next != _spans.end() && next->x + next->width <= right) next = _spans.erase(next);
  // With `right` at 4, a span from 0 to 10 becomes one from 4 to 10.
  if (next != _spans.end() && next->x < right) {
    next->width -= right - next->x;
    next->x = right;
  }
  auto placed = _spans.insert(next, {x, bestTop, size.x});
  // Neighbours of equal height merge, so that a later rectangle sees one wide span.
  if (next = placed + 1; next != _spans.end() && next->y == placed->y) {
    placed->width += next->width;
    _spans.erase(next);
  }
  if (placed != _spans.begin() && (placed - 1)->y == placed->y) {
    (placed - 1)->width += placed->width;
    _spans.erase(placed);
  }
  _placed += static_cast<long>(size.x) * size.y;
  return PixelRect{x, bestY, size.x, size.y};
}

float Skyline::Fill() const {
  return _side > 0 ? static_cast<float>(_placed) / (static_cast<float>(_side) * static_cast<float>(_side)) : 0;
}

}  // namespace engine
