/*
 * Arrange measures the whole block in a first pass over the items, then steps a corner from
 * PlaceBlock past them in a second.
 */
#include "engine/ui/linear_layout.h"

namespace engine {

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
  type.Base<LayoutGroup>().Field("spacing", &LinearLayout::_spacing);
}

void LinearLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  MarkDirty();
}

void LinearLayout::Arrange(std::span<const Item> items) {
  const int across = 1 - _axis;
  Vec2 along(0);
  along[_axis] = 1;

  Vec2 block(0);
  for (const Item& item : items) {
    block[_axis] += item.size[_axis] + _spacing;
    block[across] = std::max(block[across], item.size[across]);
  }
  // Two items of 10 with spacing 5 add up to 30, so the block is 25 long.
  if (!items.empty()) block[_axis] -= _spacing;

  // From the upper left corner, X runs right and Y down.
  const Vec2 direction(1, -1);
  const Vec2 share(AlignFractions().x, 1 - AlignFractions().y);
  Vec2 corner = PlaceBlock(block, along);
  for (const Item& item : items) {
    // `1.0f - along` is 0 on the main axis, so alignment shifts an item only across it.
    Place(*item.rect, corner + (block - item.size) * share * (1.0f - along) * direction, item.size);
    corner += (item.size + _spacing) * along * direction;
  }
}

}  // namespace engine
