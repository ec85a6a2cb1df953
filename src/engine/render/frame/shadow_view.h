#pragma once

#include <optional>

#include "engine/render/frame/view.h"

namespace engine {

/// The sun's view of as much of `receivers` as `camera` sees within `distance`; absent when that is nothing. It moves
/// by whole texels and grows in steps, so that the edges of shadows hold still while the camera travels.
std::optional<View> FitShadowView(const View& camera, const Extent& receivers, const Vec3& sunDirection, float distance,
                                  int mapSize);

}  // namespace engine
