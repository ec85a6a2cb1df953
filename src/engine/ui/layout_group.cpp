/*
 * Collects the active children, has the subclass place them, and remembers the outcome so that
 * `RebuildIfChanged` can skip unchanged frames. The group is registered with the canvas system
 * only while enabled.
 */
#include "engine/ui/layout_group.h"

#include "engine/base/global.h"
#include "engine/ui/system/canvas_system.h"

namespace engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_align).Field("fit", &LayoutGroup::_fit);
}

void LayoutGroup::Rebuild() {
  CollectItems(_present);
  Arrange(_present);
  // Collected again because `Arrange` may resize the children; comparing with the old sizes would
  // force another layout next time.
  CollectItems(_arranged);
  _arrangedSize = GetRect().Size();
  // Cleared last, so that marks made while arranging do not cause another layout.
  _dirty = false;
}

bool LayoutGroup::RebuildIfChanged() {
  CollectItems(_present);
  if (!_dirty && _present == _arranged && GetRect().Size() == _arrangedSize) return false;
  Rebuild();
  return true;
}

Vec2 LayoutGroup::InnerSize() const {
  return GetRect().Size() - Vec2(_padding.x + _padding.z, _padding.y + _padding.w);
}

Vec2 LayoutGroup::PlaceBlock(Vec2 size, Vec2 fitAxes) {
  // Adding the difference keeps the padding: a width of 300 with 20 of padding holds 280, so a
  // block of 320 widens it to 340.
  if (_fit) GetRect().SetSize(GetRect().Size() + (size - InnerSize()) * fitAxes);
  const Vec2 spare = InnerSize() - size;
  const Vec2 align = AlignFractions();
  // Measured from the upper left with y upwards, so going down is negative.
  return {_padding.x + spare.x * align.x, -_padding.w - spare.y * (1 - align.y)};
}

void LayoutGroup::Place(RectTransform& child, Vec2 upperLeft, Vec2 size) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  // The anchored position is the pivot's: for a central pivot and a size of 100, it lies (50, -50)
  // from the corner.
  child.SetAnchoredPosition(upperLeft + size * (child.Pivot() - Vec2(0, 1)));
}

void LayoutGroup::OnEnable() {
  Rebuild();
  Global<CanvasSystem>().Add(*this);
}

void LayoutGroup::OnDisable() { Global<CanvasSystem>().Remove(*this); }

void LayoutGroup::CollectItems(std::vector<Item>& items) const {
  items.clear();
  for (Transform* child : GetTransform().Children()) {
    RectTransform* rect = child->AsRect();
    if (rect && child->Owner().ActiveSelf()) items.push_back({rect, rect->Size()});
  }
}

}  // namespace engine
