#pragma once

#include <vector>

#include "engine/render/geometry/geometry.h"
#include "engine/render/listed_behaviour.h"
#include "engine/render/material.h"

namespace engine {

/// Where a projection is known to leave what it falls on as it is: a square grid over the projected square, its rows
/// from v = 0 up and each from u = 0. Empty, it vouches for nowhere.
class ClearCells {
 public:
  ClearCells() = default;
  /// `clear` holds `side` × `side` cells; a grid of another size vouches for nowhere.
  ClearCells(int side, std::vector<bool> clear);

  bool IsEmpty() const { return _side == 0; }
  /// Whether every cell that the area from `low` to `high`, in the square's uv, touches is clear. An area reaching
  /// outside the square is not.
  bool Cover(Vec2 low, Vec2 high) const;

 private:
  int _side = 0;
  std::vector<bool> _clear;
};

/// Lays its material over every solid that a camera draws, with parallel rays along its object's +Z. A camera that does
/// not see the projector's layer, or has a replacement shader, ignores it.
class Projector final : public ListedBehaviour<Projector> {
 public:
  static void Describe(TypeBuilder<Projector>& type);

  /// Into x and y from 0 to 1 across the projected square.
  Mat4 WorldToUv() const;
  /// Whether everything within `world` lies where `clearCells` vouch that the projection changes nothing: a camera
  /// draws such a solid without it, which spares each of its pixels the projector's shader.
  bool LeavesAsItIs(const Extent& world) const;

  Ref<Material> material;
  /// Set by whoever knows what the material makes of its pictures; in uv, so they move with the projector.
  ClearCells clearCells;
  float size = 5;  ///< Half the square's side, like the size of the orthographic camera whose picture it would show.
};

}  // namespace engine
