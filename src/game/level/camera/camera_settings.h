#pragma once

#include "engine/assets/asset.h"
#include "engine/math/math.h"
#include "engine/reflect/type_builder.h"

namespace Ostrel {

/// Where the level camera sits relative to what it follows.
class CameraSettings final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<CameraSettings>& type);

  engine::Vec3 translationOffset{};
  engine::Vec3 rotationOffset{};  ///< Euler degrees, used while there is nothing to look at.
  /// The share of its target's X that the camera takes. Rooms lie along X = 0, so a small one keeps both walls in view.
  float sidewaysFollow = 1;
};

}  // namespace Ostrel
