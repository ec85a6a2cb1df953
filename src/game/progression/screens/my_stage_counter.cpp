/*
 * Fills a row of level labels counting upwards around the current level and shows the boss flag on
 * a building's last floor. Each enable refreshes at once, then again on every BeforeFloorSpawn
 * until disable removes the handler.
 */
#include "game/progression/screens/my_stage_counter.h"

#include "engine/scene/scene_object.h"
#include "game/level/floors/building.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/screens/my_level_label.h"
#include "game/progression/widgets/visibility.h"

namespace {

constexpr int kLabelsBeforeCurrent = 2;

}  // namespace

void MyStageCounter::Describe(engine::TypeBuilder<MyStageCounter>& type) {
  type.Field("_currentBuildingId", &MyStageCounter::_currentBuildingId)
      .Field("_currentFloorId", &MyStageCounter::_currentFloorId)
      .Field("_bossFlag", &MyStageCounter::_bossFlag)
      .Field("_LevelLabels", &MyStageCounter::_LevelLabels);
}

void MyStageCounter::OnWake() { _stageController = Ostrel::LevelDesign::StageController::Instance(); }

void MyStageCounter::OnEnable() {
  Refresh();
  _stageController->BeforeFloorSpawn.Add(this, [this](int /*building*/, int /*floor*/) { Refresh(); });
}

void MyStageCounter::OnDisable() {
  if (_stageController) _stageController->BeforeFloorSpawn.RemoveAll(this);
}

// The first label lies two below the current level and each following one adds one. At level 7
// they read 5, 6, 7, 8 and so on; at level 1 the first two come to -1 and 0 and are hidden, so the
// third still shows 1.
void MyStageCounter::Refresh() {
  int level =
      Ostrel::LevelDesign::LevelNumber(_currentBuildingId->Value, _currentFloorId->Value) - kLabelsBeforeCurrent;
  for (const auto& label : _LevelLabels) {
    label->SetLevelLabel(level);
    SetShown(label, level > 0);
    ++level;
  }
  SetShown(_bossFlag, _currentFloorId->Value == Ostrel::LevelDesign::kFloorsPerBuilding);
}
