/*
 * Tells whether the agent's figure covers a thing on screen, in two stages. A distance test along
 * the floor against the renderers' world boxes comes first. Only a figure that passes it is
 * projected and compared by outline.
 */
#include "game/level/agent/drawn_over.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_outline.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/characters/character_model.h"

namespace Ostrel {

bool IsNearWhatIsDrawn(engine::Vec3 point, std::span<const engine::Ref<engine::Renderer>> renderers) {
  for (const engine::Ref<engine::Renderer>& renderer : renderers) {
    if (!renderer) continue;
    const engine::Extent extent = renderer->WorldExtent();
    // The nearest point of the box, or the point itself if inside, which makes the distance 0. A
    // box from x 2 to 4 and a point at x 0, with equal z, are 2 apart, within the limit of 3.
    const engine::Vec3 nearest = glm::clamp(point, extent.min, extent.max);
    if (glm::distance(engine::Vec2(nearest.x, nearest.z), engine::Vec2(point.x, point.z)) <= kFarthestDrawnOver) {
      return true;
    }
  }
  return false;
}

bool IsAgentDrawnOver(const engine::SceneObject& thing, std::span<const engine::Ref<engine::Renderer>> drawing,
                      bool withChildren) {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const engine::Ref<PlayerSkinner> skinner = PlayerSkinner::Instance();
  const engine::Ref<engine::SceneObject> agent = skinner ? skinner->CurrentPlayer() : nullptr;
  if (!camera || !agent || !IsNearWhatIsDrawn(agent->GetTransform().Position(), drawing)) return false;
  const engine::Ref<CharacterModel> figure = agent->GetComponentInChildren<CharacterModel>();
  return figure && engine::ScreenOutline::Of(*camera, figure->Owner())
                       .Overlaps(engine::ScreenOutline::Of(*camera, thing, withChildren));
}

}  // namespace Ostrel
