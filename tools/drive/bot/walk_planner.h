#pragma once

#include <bitset>
#include <span>

#include "drive/bot/floor_forecast.h"
#include "engine/scene/scene_object.h"

namespace drive {

/// Whether the agent walks in each tick of the forecast, the first tick first.
using WalkPlan = std::bitset<FloorForecast::kTicks>;

/// Whether the best way through the forecast begins with a step. It tries every mix of walking and waiting, counts on
/// the guards that the agent would shoot on the way, and prefers, in this order: not being seen, keeping a margin,
/// getting on. `caution`, from 1 down to 0, is how much the margin still matters.
bool ShouldWalk(const FloorForecast& forecast, const engine::SceneObject& agent, float caution);

/// The best way through the forecast, all of it, for a player whose first ticks are already `committed`: a finger that
/// is going down or up whatever is seen now.
WalkPlan PlanWalk(const FloorForecast& forecast, const engine::SceneObject& agent, float caution,
                  std::span<const bool> committed);

}  // namespace drive
