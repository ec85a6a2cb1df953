#pragma once

#include <span>

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace Ostrel {

/// Along the floor, in units. The camera, as it swings down from the home page, draws the agent over things far behind
/// him; a player takes only one standing within this of what is drawn of a thing for one drawn over it.
inline constexpr float kFarthestDrawnOver = 3.0f;

/// Whether the main camera draws the agent's figure over what the renderers on `thing`, and with `withChildren` those
/// below it, draw, the agent standing within `kFarthestDrawnOver` of them along the floor. A player judges touch and
/// arrival by this, not by the agent's feet, which the camera, above and behind, draws a good metre behind the figure.
/// `drawing` holds those renderers, found once by the caller: this is asked every frame, and a figure out of reach is
/// not projected.
bool IsAgentDrawnOver(const engine::SceneObject& thing, std::span<const engine::Ref<engine::Renderer>> drawing,
                      bool withChildren);

/// Whether a figure standing at `point` is within `kFarthestDrawnOver` of what any of `renderers` draw, along the
/// floor.
bool IsNearWhatIsDrawn(engine::Vec3 point, std::span<const engine::Ref<engine::Renderer>> renderers);

}  // namespace Ostrel
