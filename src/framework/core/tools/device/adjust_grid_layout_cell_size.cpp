/*
 * Fits a grid's cells to its rectangle by one common factor, worked out from the child count, the
 * constraint and the spacing.
 */
#include "framework/core/tools/device/adjust_grid_layout_cell_size.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/grid_layout.h"

namespace Corvana::Tools::UI {

void AdjustGridLayoutCellSize::Describe(engine::TypeBuilder<AdjustGridLayoutCellSize>& type) {
  type.Field("adjustBothAxis", &AdjustGridLayoutCellSize::adjustBothAxis);
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
  using Constraint = engine::GridLayout::Constraint;
  const auto grid = GetComponent<engine::GridLayout>();
  if (grid->GetConstraint() == Constraint::Flexible) return;

  const int fixedAxis = grid->GetConstraint() == Constraint::FixedColumnCount ? 0 : 1;
  const int maxConstraintCount = grid->ConstraintCount();
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. An empty grid still counts one
  // line.
  const int lineCount = std::max((GetTransform().ChildCount() + maxConstraintCount - 1) / maxConstraintCount, 1);
  engine::Vec2 counts(static_cast<float>(lineCount));
  counts[fixedAxis] = static_cast<float>(maxConstraintCount);

  const auto layoutRect = GetComponent<engine::RectTransform>();
  // There is one gap fewer than cells: 320 wide with 3 columns and a spacing of 10 leaves 300, so
  // cells 50 wide get a scale of 300 / 150 = 2.
  const engine::Vec2 room = layoutRect->Size() - grid->Spacing() * (counts - 1.0f);
  const engine::Vec2 scales = room / (counts * grid->CellSize());
  const float scale = adjustBothAxis ? std::min(scales.x, scales.y) : scales[fixedAxis];
  if (!std::isfinite(scale)) return;

  grid->SetCellSize(grid->CellSize() * scale);
  grid->Rebuild();
}

}  // namespace Corvana::Tools::UI
