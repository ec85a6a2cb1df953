#pragma once

#include <span>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/widget.h"

namespace engine {

/// Places the active children of its object. It does so when it is enabled, and at the end of a frame in which its
/// size, its settings, or the order, presence or size of a child has changed.
class LayoutGroup : public Widget {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  /// Lays out at once.
  void Rebuild();

  /// True when it had to lay out.
  bool RebuildIfChanged();

  void OnFieldsChanged() override { MarkDirty(); }

 protected:
  struct Item {
    Ref<RectTransform> rect;
    Vec2 size;

    bool operator==(const Item&) const = default;
  };

  virtual void Arrange(std::span<const Item> items) = 0;

  void MarkDirty() { _dirty = true; }

  /// The room inside the padding.
  Vec2 InnerSize() const;

  /// Where a block of that size stands: its upper left corner, from this rectangle's. With `fit`, this rectangle first
  /// takes the block's size along the axes that are 1 in `fitAxes`.
  Vec2 PlaceBlock(Vec2 size, Vec2 fitAxes);

  /// Gives a child a size, and its upper left corner a place measured from this rectangle's.
  static void Place(RectTransform& child, Vec2 upperLeft, Vec2 size);

  Vec2 AlignFractions() const { return ToFractions(_align); }

 private:
  void OnEnable() final;
  void OnDisable() final;
  void CollectItems(std::vector<Item>& items) const;

  Vec4 _padding{0};  ///< Left, bottom, right, top.
  Alignment _align = Alignment::Center;
  bool _fit = false;  ///< The rectangle grows and shrinks with its children, as a scrolling list's content must.
  bool _dirty = true;
  Vec2 _arrangedSize{0};
  std::vector<Item> _arranged;
  std::vector<Item> _present;
};

}  // namespace engine
