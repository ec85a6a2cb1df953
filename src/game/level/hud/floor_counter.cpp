/*
 * Draws the progress through a building: one label per floor, two texts, and a pin that stands on
 * the current floor. Labels and texts are rewritten at the start and before each floor spawns,
 * while the pin is moved by a looping routine that runs as long as the object is enabled. Both
 * read the stage controller, which is fetched on waking because the routine and OnStart depend on
 * it.
 */
#include "game/level/hud/floor_counter.h"

#include "engine/ui/label.h"
#include "game/level/characters/guy_ui_pins.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/hud/floor_label.h"
#include "game/level/utilities/enumerator_static_waiting.h"

namespace Ostrel::UI {

void FloorCounter::Describe(engine::TypeBuilder<FloorCounter>& type) {
  type.Field("_floorLabels", &FloorCounter::_floorLabels)
      .Field("_guy", &FloorCounter::_guy)
      .Field("_textStage", &FloorCounter::_textStage)
      .Field("_textFloor", &FloorCounter::_textFloor)
      .Operation("InitData", &FloorCounter::InitData);
}

void FloorCounter::OnWake() { _stageController = LevelDesign::StageController::Instance(); }

void FloorCounter::OnStart() {
  InitData();
  // The handler ignores the announced numbers and reads the controller again, so both paths fill
  // the row alike.
  _stageController->BeforeFloorSpawn.Add(this, [this](int /*building*/, int /*floor*/) { InitData(); });
}

void FloorCounter::InitData() {
  const int floor = _stageController->CurrentFloorId();
  for (int i = 0; i < std::ssize(_floorLabels); ++i) {
    _floorLabels[i]->SetState(i < floor ? FloorState::Done : i == floor ? FloorState::Doing : FloorState::Todo);
  }
  _textFloor->SetText(fmt::format("FLOOR {}/{}", floor + 1, LevelDesign::kFloorsPerBuilding));
  _textStage->SetText(std::to_string(_stageController->BuildingReached() + 1));
}

// Never ends by itself; OnDisable stops it, and OnEnable starts a new one.
engine::Routine FloorCounter::MovePin() {
  while (true) {
    co_await Glisk::EnumeratorStaticWaiting::WaitFor100;
    // Holds the index between the first floor and the boss floor. The row still needs a label for
    // each of these, since `at` throws past its end.
    const int floor = std::clamp(_stageController->CurrentFloorId(), 0, LevelDesign::kBossFloor);
    // Local positions match only if the pin and the labels are placed under the same parent space.
    _guy->SetLocalPosition(_floorLabels.at(floor)->GetTransform().LocalPosition());
  }
}

}  // namespace Ostrel::UI
