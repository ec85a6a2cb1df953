/*
 * Maps world space into a projector's square and tells whether an extent falls wholly on clear
 * cells there. The extent is transformed to uv and its x and y range is looked up in the grid;
 * doubt, such as an empty grid or extent, gives false.
 */
#include "engine/render/projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/frame/view.h"

namespace engine {

ClearCells::ClearCells(int side, std::vector<bool> clear) {
  if (side <= 0 || clear.size() != static_cast<size_t>(side) * side) return;
  _side = side;
  _clear = std::move(clear);
}

bool ClearCells::Cover(Vec2 low, Vec2 high) const {
  const bool inside = low.x >= 0 && low.y >= 0 && high.x <= 1 && high.y <= 1 && low.x <= high.x && low.y <= high.y;
  if (IsEmpty() || !inside) return false;  // Written so that a NaN is outside.
  // A uv of exactly 1 belongs to the last cell: with a side of 4, 0.5 gives cell 2 and 1 gives 3,
  // not 4.
  const auto cell = [&](float uv) { return std::min(static_cast<int>(std::floor(uv * _side)), _side - 1); };
  for (int y = cell(low.y); y <= cell(high.y); ++y)
    for (int x = cell(low.x); x <= cell(high.x); ++x)
      if (!_clear[static_cast<size_t>(y) * _side + x]) return false;
  return true;
}

void Projector::Describe(TypeBuilder<Projector>& type) {
  type.Field("material", &Projector::material).Field("size", &Projector::size);
}

Mat4 Projector::WorldToUv() const {
  // Scales first, then shifts: at size 5 a local x of -5 becomes -0.5 and then 0, and 5 becomes 1.
  const Mat4 toUv = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f / size));
  return toUv * glm::inverse(PoseOf(GetTransform().Position(), GetTransform().Rotation()));
}

bool Projector::LeavesAsItIs(const Extent& world) const {
  if (clearCells.IsEmpty() || world.IsEmpty()) return false;
  const Extent uv = world.Transformed(WorldToUv());
  return clearCells.Cover(Vec2(uv.min), Vec2(uv.max));
}

}  // namespace engine
