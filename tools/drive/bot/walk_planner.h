#pragma once

#include "engine/scene/scene_object.h"

namespace drive {

class FloorForecast;

/// Whether the best way through the forecast begins with a step. It tries every mix of walking and waiting, counts on
/// the guards that the agent would shoot on the way, and prefers, in this order: not being seen, keeping a margin,
/// getting on. `caution`, from 1 down to 0, is how much the margin still matters.
bool ShouldWalk(const FloorForecast& forecast, const engine::SceneObject& agent, float caution);

}  // namespace drive
