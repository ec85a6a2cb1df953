#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Gives the children one size and sets them in rows, from the upper left.
class GridLayout final : public LayoutGroup {
 public:
  /// `Flexible` makes as many columns as the width holds.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(TypeBuilder<GridLayout>& type);

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return _spacing; }
  Constraint GetConstraint() const;
  /// The fixed number of columns or rows.
  int ConstraintCount() const { return _columns > 0 ? _columns : _rows; }
  void SetColumns(int columns) {
    _columns = columns;
    MarkDirty();
  }

 private:
  void Arrange(std::span<const Item> items) override;
  int CountColumns(int itemCount) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 0;  ///< Fixed when above 0.
  int _rows = 0;     ///< Fixed when above 0, unless the columns are.
};

}  // namespace engine
