/*
 * Sets equal cells in rows, filling each from the left before starting the one below. The column
 * count comes from the fixed columns, the fixed rows or the width, in that order, and fixes the
 * block that `PlaceBlock` positions.
 */
#include "engine/ui/grid_layout.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.001f;  ///< Keeps rounding from costing a column that just fits.

int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::_cellSize)
      .Field("spacing", &GridLayout::_spacing)
      .Field("columns", &GridLayout::_columns)
      .Field("rows", &GridLayout::_rows);
}

void GridLayout::SetCellSize(Vec2 size) {
  _cellSize = size;
  MarkDirty();
}

GridLayout::Constraint GridLayout::GetConstraint() const {
  if (_columns > 0) return Constraint::FixedColumnCount;
  return _rows > 0 ? Constraint::FixedRowCount : Constraint::Flexible;
}

void GridLayout::Arrange(std::span<const Item> items) {
  const int count = static_cast<int>(items.size());
  // Fixed rows without items give 0 columns, and the code below divides by this.
  const int columns = std::max(CountColumns(count), 1);
  const Vec2 pitch = _cellSize + _spacing;
  // Spacing lies only between cells: 3 columns of 100 with spacing 10 take 3 * 110 - 10 = 320.
  const Vec2 block =
      glm::max(Vec2(std::min(columns, count), DivideRoundingUp(count, columns)) * pitch - _spacing, Vec2(0));
  // Fitting changes the width only for fixed rows; a flexible grid derives its columns from the
  // width.
  const Vec2 corner = PlaceBlock(block, GetConstraint() == Constraint::FixedRowCount ? Vec2(1, 0) : Vec2(0, 1));
  for (int i = 0; i < count; ++i) Place(*items[i].rect, corner + Vec2(i % columns, -(i / columns)) * pitch, _cellSize);
}

int GridLayout::CountColumns(int itemCount) const {
  if (_columns > 0) return _columns;
  if (_rows > 0) return DivideRoundingUp(itemCount, _rows);
  const float pitch = _cellSize.x + _spacing.x;
  // The last column needs no spacing after it: a width of 320 gives (320 + 10) / 110 = 3 columns,
  // where 320 / 110 would give 2.
  return pitch > 0 ? static_cast<int>((InnerSize().x + _spacing.x + kTolerance) / pitch) : itemCount;
}

}  // namespace engine
