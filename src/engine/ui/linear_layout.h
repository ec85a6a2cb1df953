#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Lines the children up, each at its own size.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LinearLayout>& type);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);

 protected:
  explicit LinearLayout(int axis) : _axis(axis) {}

 private:
  void Arrange(std::span<const Item> items) final;

  int _axis;
  float _spacing = 0;
};

/// From left to right.
class RowLayout final : public LinearLayout {
 public:
  RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(1) {}
};

}  // namespace engine
