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
};

}  // namespace Ostrel
