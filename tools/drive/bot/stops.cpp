/*
 * Finds the drawn objects that mark the stops of the walk, and tells whether the agent's figure is
 * drawn over one of them. DrawnStops goes through the rooms of the current floor, asks PadRugOf
 * for the rug of each hacking trigger and ExitDoorway for the last stop. IsDrawnOver takes such an
 * object and compares outlines on the screen, once IsAtHand has found it near enough. Nothing is
 * kept between calls, so each answer holds for the present stage, camera and agent.
 */
#include "drive/bot/stops.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_outline.h"
#include "engine/scene/transform.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/characters/character_model.h"
#include "game/level/elevator/elevator.h"
#include "game/level/floors/room_pattern.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/hacking/hacking_trigger.h"

namespace drive {
namespace {

/// How far a rug's middle may lie from its pad, in units.
constexpr float kCentred = 0.05f;

/// Along the floor, in units. The camera, as it swings down from the home page, draws the agent over stops far behind
/// him; a person takes only one standing within this of a stop for one at it.
constexpr float kAtHand = 3;

// Measures to the nearest point of each renderer's box, with height left out. For a box from x = 2
// to 4 and an agent at x = 0 on the same z, that is 2 units, so it is at hand; inside the box it
// is 0. A stop without renderers of its own never is.
bool IsAtHand(engine::Vec3 agent, const engine::SceneObject& stop) {
  for (const auto& renderer : stop.GetComponents<engine::Renderer>()) {
    const engine::Extent extent = renderer->WorldExtent();
    const engine::Vec3 nearest = glm::clamp(agent, extent.min, extent.max);
    if (glm::distance(engine::Vec2(nearest.x, nearest.z), engine::Vec2(agent.x, agent.z)) <= kAtHand) return true;
  }
  return false;
}

}  // namespace

engine::Ref<engine::SceneObject> PadRugOf(const engine::SceneObject& zone) {
  const engine::Transform& pad = zone.GetTransform();
  // The pad's own children come first, then those beside it under its parent. A pad at the root
  // has no parent, hence the null check below.
  for (const engine::Transform* parent : {&pad, static_cast<const engine::Transform*>(pad.Parent())}) {
    if (!parent) continue;
    for (const engine::Transform* child : parent->Children()) {
      if (child->Name().starts_with("Rug") && glm::distance(child->Position(), pad.Position()) < kCentred)
        return &child->Owner();
    }
  }
  return {};
}

std::vector<engine::Ref<engine::SceneObject>> DrawnStops() {
  std::vector<engine::Ref<engine::SceneObject>> stops;
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  if (!stage) return stops;
  for (const auto& room : stage->GetCurrentFloor().rooms) {
    if (!room) continue;
    for (const auto& zone : room->GetComponentsInChildren<Ostrel::Hacking::HackingTrigger>()) {
      if (const auto rug = PadRugOf(zone->Owner())) stops.push_back(rug);
    }
  }
  if (const auto doorway = ExitDoorway()) stops.push_back(doorway);
  return stops;
}

engine::Ref<engine::SceneObject> ExitDoorway() {
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  const auto elevator = stage ? stage->GetEndElevator() : nullptr;
  const auto doorway = elevator ? elevator->GetTransform().Find("Portal") : nullptr;
  return doorway ? &doorway->Owner() : nullptr;
}

bool IsDrawnOver(const engine::SceneObject& stop) {
  const auto camera = engine::Camera::Main();
  const auto agent = Ostrel::PlayerSkinner::Instance()->CurrentPlayer();
  const auto figure = agent ? agent->GetComponentInChildren<Ostrel::CharacterModel>() : nullptr;
  // The position is read last, since a figure is found only where there is an agent.
  if (!camera || !figure || !IsAtHand(agent->GetTransform().Position(), stop)) return false;
  return engine::ScreenOutline::Of(*camera, figure->Owner())
      .Overlaps(engine::ScreenOutline::Of(*camera, stop, /*withChildren=*/false));
}

}  // namespace drive
