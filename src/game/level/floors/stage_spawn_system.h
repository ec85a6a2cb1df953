#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/level/floors/building.h"
#include "game/level/floors/room_pool.h"

class IntVariable;

namespace Ostrel::LevelDesign {

/// Plans buildings, by hand or by a seeded draw that balances tense rooms against relaxed ones, and spawns their
/// floors. Planning and spawning both re-seed the shared generator. A draw from an empty list throws
/// `std::out_of_range`.
class StageSpawnSystem final : public engine::Behaviour {
 public:
  static constexpr const char* DataSaveTpuKey = "tensionPatternsUsed";
  static constexpr const char* DataSaveRpuKey = "releasePatternsUsed";

  static void Describe(engine::TypeBuilder<StageSpawnSystem>& type);

  void Init();
  void SetPlayer(engine::Ref<engine::Transform> player) { _player = player; }

  /// Works out which rooms the building of that index may draw.
  void SetupSortedPatternsList(int stageId);

  /// The hand-made building of that index if there is one, else a generated one, which replaces the last.
  engine::Ref<Building> GetBuilding(int buildingIndex);
  engine::Ref<Building> GenerateStageFromSeed(int seed);
  Rooms GenerateFloor(bool isLast, bool isHack, bool haveKey = false, int seed = 0);

  /// The more tension has built up, the likelier a relaxed room.
  engine::Ref<RoomPattern> GetRandomPattern();
  engine::Ref<RoomPattern> GetRandomTensionPattern() { return Weigh(_tensionPatterns.Draw()); }
  engine::Ref<RoomPattern> GetRandomReleasePattern() { return Weigh(_releasePatterns.Draw()); }
  engine::Ref<RoomPattern> GetRandomSuperReleasePattern();
  engine::Ref<RoomPattern> GetRandomHackPattern();

  /// The boss rooms follow one another by building.
  engine::Ref<RoomPattern> GetRandomBossPattern() const;
  engine::Ref<RoomPattern> GetTestPattern() const { return _testPattern; }
  void UpdateUsedPatterns();

  /// Chains copies of a floor's rooms from the origin, places its key and puts the agent at its start. The index is
  /// clamped to the floors of `CurrentBuilding`.
  Rooms SpawnFloor(int floorIndex);

  /// The same for any building, and the floor becomes the current one.
  void SpawnBuildingFloor(engine::Ref<Building> building, int floorIndex);
  void ClearCurrentFloor();

  engine::Ref<Building> CurrentBuilding() const { return _currentBuilding; }
  void SetCurrentBuilding(engine::Ref<Building> building) { _currentBuilding = building; }
  StageFloor CurrentFloor() const { return {CurrentRooms}; }

  /// While it is set, a floor gets no key. It is saved.
  bool KeyGottenAtThisStage() const { return _keyGottenAtThisStage; }
  void SetKeyGottenAtThisStage(bool gotten);
  void KeyCollected() { SetKeyGottenAtThisStage(true); }

  Rooms CurrentRooms;  ///< The spawned floor, in walking order.

 private:
  void OnQuit() override;

  /// Puts a drawn room on the tension meter.
  engine::Ref<RoomPattern> Weigh(engine::Ref<RoomPattern> room);
  void PlaceKey(const Rooms& rooms, int floorIndex) const;

  engine::Ref<engine::Transform> _player;
  engine::Ref<RoomPattern> _testPattern;
  engine::Ref<RoomPattern> _startPattern;
  engine::Ref<RoomPattern> _endFloorPattern;
  std::vector<engine::Ref<Building>> _staticStage;  ///< By building index; an empty entry is generated.
  Rooms _randomPatterns;
  Rooms _hackPatterns;
  Rooms _bossPatterns;
  engine::Ref<IntVariable> _currentBuildingId;  ///< From 1.

  RoomPool _tensionPatterns{DataSaveTpuKey, RoomPool::Forget::AtOnce};
  RoomPool _releasePatterns{DataSaveRpuKey, RoomPool::Forget::AtNextCompletion};
  Rooms _availableHackPatterns;
  engine::Ref<Building> _generatedBuilding;
  engine::Ref<Building> _currentBuilding;
  int _tensionWeight = 0;  ///< The tension meter: neither saved nor ever reset.
  bool _keyGottenAtThisStage = false;
  bool _isInitialised = false;
};

}  // namespace Ostrel::LevelDesign
