#pragma once

#include "engine/scene/behaviour.h"
#include "game/level/floors/building.h"

class BoolReference;
class IntVariable;

namespace Ostrel::LevelDesign {

class StageSpawnSystem;

/// The player's progress: which building and floor have been reached. It saves both, spawns the floor, and announces
/// every change of floor. Indices count from 0; the shared variables hold the numbers shown, from 1.
class StageController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<StageController>& type);
  static engine::Ref<StageController> Instance();

  void InstantiateSingleton();
  void Init();

  /// Setting either saves it.
  int BuildingReached() const { return _buildingReached; }
  void SetBuildingReached(int index);
  int CurrentFloorId() const { return _currentFloorId; }
  void SetCurrentFloorId(int index);

  /// Despite its name, the index of the building whose first floor was spawned last.
  int CurrentBuildingNumberPublicFormat() const { return _currentBuildingNumberPublicFormat; }
  void SetCurrentBuildingNumberPublicFormat(int index) { _currentBuildingNumberPublicFormat = index; }

  /// Replaces the finished floor by the next, during the elevator hand-over.
  void SpawnNextFloor();
  void KeyCollected();
  void HackingPhase() { OnStartHackingPhase.Raise(); }
  void StopHackingPhase() { OnStopHackingPhase.Raise(); }

  /// A room of the spawned floor. Throws `std::out_of_range`.
  engine::Ref<RoomPattern> GetPattern(int index) const { return GetCurrentFloor().rooms.at(index); }
  StageFloor GetCurrentFloor() const;
  engine::Ref<Elevator> GetStartElevator() const { return GetCurrentFloor().GetStartElevator(); }
  engine::Ref<Elevator> GetEndElevator() const { return GetCurrentFloor().GetEndElevator(); }

  /// Of the rooms' start paths.
  float GetTotalPathLength() const;

  engine::Ref<BoolReference> BuildingIsRunning;   ///< From a run's start until it is lost or the building is won.
  engine::Ref<BoolReference> BuildingIsComplete;  ///< From a win until the next building is spawned.
  engine::Ref<IntVariable> BuildingReachedPublicFormatRef;
  engine::Ref<IntVariable> CurrentFloorIdRef;

  engine::Event<> OnStopRunningBuilding;
  engine::Event<> OnStartRunningBuilding;
  engine::Event<> OnCompleteBuilding;
  engine::Event<int, int> BeforeFloorSpawn;  ///< The building's index and the floor's.
  engine::Event<> AfterFloorSpawn;
  engine::Event<> BeforeClearFloor;  ///< Only for a passed floor, while the numbers are still its own.
  engine::Event<> OnStartHackingPhase;
  engine::Event<> OnStopHackingPhase;

 private:
  void OnGoHome();
  void BeforeWinGame();
  void StartRunningBuilding();
  void StopRunningBuilding();
  void CompleteBuilding();
  void UpBuilding();
  void PlanBuilding();
  void ClearBuilding();
  void StartSpawnBuilding(int buildingIndex);
  void SpawnCurrentFloor();
  void Spawn();

  engine::Ref<StageSpawnSystem> _spawnSystem;
  engine::Ref<Building> _currentBuilding;
  int _buildingReached = 0;
  int _currentBuildingNumberPublicFormat = 0;
  int _currentFloorId = 0;
};

}  // namespace Ostrel::LevelDesign
