/*
 * Draws the walk paths of the current floor as sprites, one a frame, after the stage controller
 * reports a new floor. FeedAllPath flattens the rooms into sections of parallel paths, and the
 * routine then steps along each path, choosing a dot or an icon at each step. Lay records a sprite
 * twice: in _spawnedLines, through which it is destroyed, and on its path, which can recolour it
 * later.
 */
#include "game/level/paths/level_path_display.h"

#include "engine/assets/template.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/floors/room_pattern.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/hacking/hacking_trigger.h"
#include "game/level/paths/simple_path.h"
#include "game/level/utilities/enumerator_static_waiting.h"

namespace Ostrel {

namespace {

constexpr engine::Color kUnchosenColor{0.87f, 0.87f, 0.87f, 0.3f};
constexpr float kZoneLookAhead = 0.56f;
constexpr float kIconMargin = 0.5f;  // Left clear on either side of an icon.
constexpr float kProbeLength = 5.0f;

}  // namespace

void LevelPathDisplay::Describe(engine::TypeBuilder<LevelPathDisplay>& type) {
  type.Field("_stageController", &LevelPathDisplay::_stageController)
      .Field("_lineTemplate", &LevelPathDisplay::_lineTemplate)
      .Field("_pathLineHackIcon", &LevelPathDisplay::_pathLineHackIcon)
      .Field("_pathLine", &LevelPathDisplay::_pathLine)
      .Field("_spacing", &LevelPathDisplay::_spacing)
      .Field("GAME_TRIGERS_LAYER", &LevelPathDisplay::GAME_TRIGERS_LAYER)
      .Operation("RemoveCurrentSprites", &LevelPathDisplay::RemoveCurrentSprites)
      .Operation("DisplayPath", &LevelPathDisplay::DisplayPath);
}

void LevelPathDisplay::OnWake() { _stageController->AfterFloorSpawn.Add(this, &LevelPathDisplay::AfterFloorSpawn); }

void LevelPathDisplay::AfterFloorSpawn() {
  RemoveCurrentSprites();
  DisplayPath();
}

void LevelPathDisplay::RemoveCurrentSprites() {
  for (const engine::Ref<engine::SceneObject>& element : _spawnedLines) engine::Destroy(element);
  _spawnedLines.clear();
}

void LevelPathDisplay::DisplayPath() {
  // Only one drawing may run at a time: the routine iterates over _pathDataList across frames, and
  // a second one would clear and refill that list under it.
  StopAllRoutines();
  StartRoutine(DisplayPathSequence());
}

engine::Routine LevelPathDisplay::DisplayPathSequence() {
  // A path's Length is 0 until its InitData has run, and a path of length 0 gets no dots, so the
  // paths must have started by the end of this wait.
  co_await Glisk::EnumeratorStaticWaiting::WaitFor700;
  FeedAllPath();
  for (const PathSectionData& section : _pathDataList) {
    for (const engine::Ref<SimplePath>& path : section.paths) {
      // The path is tested at every step because a frame passes between steps and it may be gone
      // by then. The end itself gets no dot: a length of 3 with a spacing of 1 has them at 0, 1
      // and 2. The spacing must be above 0 for the loop to end.
      for (float distance = 0.0f; path && distance < path->Length(); distance += _spacing) {
        // A path alone in its section is sure to be walked. Among branches, the one linked to a
        // previous path counts as chosen.
        const engine::Color color =
            section.paths.size() == 1 || path->HavePreviousPath() ? kChosenColor : kUnchosenColor;
        if (HaveHackZone(*path, distance + kZoneLookAhead)) {
          SpawnHackIcon(*path, distance + kIconMargin, color);
          // Together with the loop's own step this clears the far side of the icon. With a spacing
          // of 1, a zone found at step 2 puts the icon at 2.5 and the next sprite at 4.
          distance += 2.0f * kIconMargin;
        } else {
          SpawnDot(*path, distance, color);
        }
        co_await engine::NextFrame{};
      }
    }
  }
}

void LevelPathDisplay::FeedAllPath() {
  _pathDataList.clear();
  const LevelDesign::StageFloor floor = _stageController->GetCurrentFloor();
  for (const engine::Ref<LevelDesign::RoomPattern>& room : floor.rooms) {
    _pathDataList.emplace_back(room->GetStartPath());
    // Without branches the start path is the whole way through the room, so no end path is asked
    // for.
    if (room->OtherPath.empty()) continue;
    _pathDataList.emplace_back(room->OtherPath);
    _pathDataList.emplace_back(room->GetEndPath());
  }
}

bool LevelPathDisplay::HaveHackZone(const SimplePath& path, float distance) const {
  // The ray starts one unit above the path and so reaches four units below it. A probe past the
  // path's end carries on into the next path, or stays at the last point if there is none.
  const auto hit = engine::Physics::Raycast(path.GetPointAtDistance(distance, true) + engine::kUp, -engine::kUp,
                                            kProbeLength, GAME_TRIGERS_LAYER);
  return hit && hit->collider->GetComponent<Hacking::HackingTrigger>();
}

void LevelPathDisplay::SpawnDot(SimplePath& path, float distance, engine::Color color) {
  Lay(*engine::Instantiate(_lineTemplate, _pathLine), path, distance, color);
}

void LevelPathDisplay::SpawnHackIcon(SimplePath& path, float distance, engine::Color color) {
  Lay(*engine::Instantiate(_pathLineHackIcon), path, distance, color);
}

void LevelPathDisplay::Lay(engine::SceneObject& element, SimplePath& path, float distance, engine::Color color) {
  element.GetTransform().SetPosition(path.GetPointAtDistance(distance, true));
  element.GetComponentInChildren<engine::SpriteRenderer>()->SetColor(color);
  _spawnedLines.emplace_back(&element);
  path.AddDisplayElement(&element);
}

}  // namespace Ostrel
