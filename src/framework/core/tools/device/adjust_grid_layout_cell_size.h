#pragma once

#include "engine/scene/behaviour.h"

namespace Corvana::Tools::UI {

/// Whenever it is enabled, scales the cells of its object's grid so that the fixed columns or rows fill the rectangle.
class AdjustGridLayoutCellSize final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AdjustGridLayoutCellSize>& type);

  /// Keeps the cells' aspect. Leaves a flexible grid alone, and cells that have no size to scale.
  void UpdateCellSize();

  bool adjustBothAxis = false;  ///< The whole grid must fit along the other side too.

 private:
  void OnEnable() override { UpdateCellSize(); }
};

}  // namespace Corvana::Tools::UI
