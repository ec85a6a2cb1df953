#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace drive {

/// What a person takes for the stops of the walk on the floor that is played: the round rug of each pad, and the
/// doorway of the elevator at the end. The game's own notion of them plays no part.
std::vector<engine::Ref<engine::SceneObject>> DrawnStops();

/// The rug that lies under the pad of `zone`, among its parts or its room's; empty when there is none.
engine::Ref<engine::SceneObject> PadRugOf(const engine::SceneObject& zone);

/// The doorway of the elevator at the end of the floor; empty on a floor without one.
engine::Ref<engine::SceneObject> ExitDoorway();

/// Whether the main camera draws the agent's figure over what the own renderers of `stop` draw.
bool IsDrawnOver(const engine::SceneObject& stop);

}  // namespace drive
