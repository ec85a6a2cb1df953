/*
 * Keeps the building and floor reached, saves each change, and has the spawn system plan buildings
 * and spawn floors. Both indices count from 0, while the shared variables hold them plus 1. Init
 * restores the progress and plans the building before it subscribes to the game's events, which
 * then drive the rest: going home spawns a floor, starting and losing set the run flags, and
 * winning completes the building and plans the next.
 */
#include "game/level/floors/stage_controller.h"

#include "engine/storage/preferences.h"
#include "framework/data/store/data_save.h"
#include "game/level/floors/stage_spawn_system.h"
#include "game/level/flow/game_flow.h"
#include "game/level/paths/simple_path.h"
#include "game/level/utilities/scene_instance.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/screens/ui_manager.h"

namespace Ostrel::LevelDesign {
namespace {

using Corvana::Services::CustomUserData::DataSave;

constexpr const char* kBuildingKey = "StageNumber";
constexpr const char* kFloorKey = "FloorNumber";
constexpr int kLargestSavedIndex = 10'000'000;  // Beyond any player's reach, and short of overflowing a level number.
}  // namespace

void StageController::Describe(engine::TypeBuilder<StageController>& type) {
  using Self = StageController;
  type.Field("_spawnSystem", &Self::_spawnSystem)
      .Field("BuildingIsRunning", &Self::BuildingIsRunning)
      .Field("BuildingIsComplete", &Self::BuildingIsComplete)
      .Field("BuildingReachedPublicFormatRef", &Self::BuildingReachedPublicFormatRef)
      .Field("CurrentFloorIdRef", &Self::CurrentFloorIdRef)
      .Property("BuildingReached", &Self::BuildingReached, &Self::SetBuildingReached)
      .Property("CurrentFloorId", &Self::CurrentFloorId, &Self::SetCurrentFloorId)
      .Operation("SpawnNextFloor", &Self::SpawnNextFloor)
      .Operation("KeyCollected", &Self::KeyCollected)
      .Operation("HackingPhase", &Self::HackingPhase)
      .Operation("StopHackingPhase", &Self::StopHackingPhase)
      .Operation("GetTotalPathLength", &Self::GetTotalPathLength);
}

engine::Ref<StageController> StageController::Instance() { return SceneInstance<StageController>::Get(); }

void StageController::InstantiateSingleton() {
  if (Instance() != this)
    SceneInstance<StageController>::Register(*this, "Instance of StageController already exist !");
}

void StageController::Init() {
  // No room may be drawn for a building before the first.
  SetBuildingReached(std::clamp(DataSave::Get<int>(kBuildingKey, 0), 0, kLargestSavedIndex));
  // Negative floors are let through, because OnGoHome and Spawn treat them as the first floor.
  SetCurrentFloorId(std::clamp(DataSave::Get<int>(kFloorKey, 0), -kLargestSavedIndex, kLargestSavedIndex));
  BuildingIsRunning->Value = BuildingIsComplete->Value = false;
  _spawnSystem->Init();
  // Needs the building number restored above, and must precede any spawn, since Spawn reads the
  // plan stored here.
  PlanBuilding();

  GameFlow::Event::OnGoHome().Add(this, &StageController::OnGoHome);
  GameFlow::Event::BeforeStartGame().Add(this, &StageController::StartRunningBuilding);
  GameFlow::Event::BeforeLooseGame().Add(this, &StageController::StopRunningBuilding);
  GameFlow::Event::BeforeWinGame().Add(this, &StageController::BeforeWinGame);
}

// Keeps the field, the saved value and the shared variable in step, so changes should go through
// here. Index 2 is saved as 2 and shared as 3.
void StageController::SetBuildingReached(int index) {
  _buildingReached = index;
  DataSave::Set(kBuildingKey, index);
  BuildingReachedPublicFormatRef->Value = index + 1;
}

// Works like SetBuildingReached: the boss floor, index 9, is shared as 10.
void StageController::SetCurrentFloorId(int index) {
  _currentFloorId = index;
  DataSave::Set(kFloorKey, index);
  CurrentFloorIdRef->Value = index + 1;
}

void StageController::KeyCollected() { _spawnSystem->KeyCollected(); }

StageFloor StageController::GetCurrentFloor() const { return _spawnSystem->CurrentFloor(); }

float StageController::GetTotalPathLength() const {
  float length = 0;
  // Adds up start paths only; in a room with branches, the branches and the end path are not in
  // the sum.
  for (const auto& room : _spawnSystem->CurrentRooms) length += room->GetStartPath()->Length();
  return length;
}

void StageController::OnGoHome() {
  // The first floor begins a building, so that way also resets the run flags; a later floor is
  // only spawned again.
  if (_currentFloorId <= 0) {
    StartSpawnBuilding(_buildingReached);
  } else {
    SpawnCurrentFloor();
  }
}

void StageController::StartSpawnBuilding(int buildingIndex) {
  ClearBuilding();
  _currentBuildingNumberPublicFormat = buildingIndex;
  BeforeFloorSpawn.Raise(buildingIndex, _currentFloorId);
  Spawn();
}

void StageController::SpawnCurrentFloor() {
  // Listeners hear this while the old rooms still stand, whereas StartSpawnBuilding clears them
  // first.
  BeforeFloorSpawn.Raise(_buildingReached, _currentFloorId);
  _spawnSystem->ClearCurrentFloor();
  Spawn();
}

void StageController::SpawnNextFloor() {
  BeforeClearFloor.Raise();
  _spawnSystem->ClearCurrentFloor();
  // Comes after BeforeClearFloor, whose listeners still find the old number, and before the spawn,
  // which reads the new one: from index 3, floor 4 is built.
  SetCurrentFloorId(_currentFloorId + 1);
  UIManager::Instance()->HideSkipButton();
  _spawnSystem->SetKeyGottenAtThisStage(false);
  BeforeFloorSpawn.Raise(_buildingReached, _currentFloorId);
  Spawn();
}

void StageController::Spawn() {
  // A negative floor spawns as floor 0, while the field keeps its value.
  _spawnSystem->SpawnBuildingFloor(_currentBuilding, std::max(_currentFloorId, 0));
  // Raised once the rooms stand, so listeners can ask for the new floor's elevators.
  AfterFloorSpawn.Raise();
}

void StageController::ClearBuilding() {
  _spawnSystem->ClearCurrentFloor();
  BuildingIsRunning->Value = BuildingIsComplete->Value = false;
}

void StageController::StartRunningBuilding() {
  BuildingIsRunning->Value = true;
  BuildingIsComplete->Value = false;
  OnStartRunningBuilding.Raise();
}

void StageController::StopRunningBuilding() {
  BuildingIsRunning->Value = BuildingIsComplete->Value = false;
  OnStopRunningBuilding.Raise();
}

void StageController::BeforeWinGame() {
  // Completion comes first, so listeners of OnCompleteBuilding still find the number of the
  // building just won.
  CompleteBuilding();
  UpBuilding();
}

void StageController::CompleteBuilding() {
  BuildingIsRunning->Value = false;
  // Stays true through the move to the next building, until a start, a loss or ClearBuilding
  // resets it.
  BuildingIsComplete->Value = true;
  OnCompleteBuilding.Raise();
}

void StageController::UpBuilding() {
  // The new building with the old floor number would skip nine floors.
  const engine::Preferences::Transaction transaction;
  SetBuildingReached(_buildingReached + 1);
  _spawnSystem->SetKeyGottenAtThisStage(false);
  // Reads the number raised above; planned any earlier, the old building would come again.
  PlanBuilding();
  SetCurrentFloorId(0);
}

void StageController::PlanBuilding() {
  _spawnSystem->SetupSortedPatternsList(_buildingReached);
  _currentBuilding = _spawnSystem->GetBuilding(_buildingReached);
}

}  // namespace Ostrel::LevelDesign
