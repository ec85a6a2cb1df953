#pragma once

#include "engine/render/listed_behaviour.h"
#include "engine/render/material.h"

namespace engine {

/// Lays its material over every solid that a camera draws, with parallel rays along its object's +Z. A camera that does
/// not see the projector's layer, or has a replacement shader, ignores it.
class Projector final : public ListedBehaviour<Projector> {
 public:
  static void Describe(TypeBuilder<Projector>& type);

  /// Into x and y from 0 to 1 across the projected square.
  Mat4 WorldToUv() const;

  Ref<Material> material;
  float size = 5;  ///< Half the square's side, like the size of the orthographic camera whose picture it would show.
};

}  // namespace engine
