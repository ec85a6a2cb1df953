/*
 * Builds floors in two steps: a plan, which lists room patterns, and then copies of those patterns
 * chained end to end in the scene. `SetupSortedPatternsList` has to run before a building is
 * generated, since it decides which rooms can be drawn, and the shared building number must be
 * right by then too, because it picks the boss room. Drawn tense and relaxed rooms move a tension
 * meter that steers later draws. When `StageController` announces a completed building, both room
 * pools are told, and they are saved on quit.
 */
#include "game/level/floors/stage_spawn_system.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "framework/data/store/data_save.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/paths/simple_path.h"
#include "game/level/utilities/math_utils.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/tutorial/guide_state.h"

namespace Ostrel::LevelDesign {
namespace {

using Corvana::Services::CustomUserData::DataSave;

constexpr const char* kKeyGottenKey = "KeyGottenAtCurrentStage";
constexpr float kKeyChance = 0.63f;
constexpr float kShortFloorChance = 0.8f;
// Counts the rooms between the start and end rooms, so an ordinary floor has four rooms in all, or
// five if it is long.
constexpr int kShortFloorRooms = 2;
constexpr int kLongFloorRooms = 3;
constexpr float kFullTension = 7;  // From here on the next room is always a relaxed one.

// Indices count from 0, so these are the third and the seventh floor.
bool IsHackFloor(int floorIndex) { return floorIndex == 2 || floorIndex == 6; }
// Equal weights count as relaxed. This test and its negation split the unlocked rooms into two
// lists with no overlap.
bool IsTense(const RoomPattern& room) { return room.releaseWeight < room.tensionWeight; }
bool IsVeryRelaxed(const RoomPattern& room) { return room.releaseWeight >= 3 && room.tensionWeight < 2; }

// Filters a copy, so the caller's list keeps its rooms. Entries must not be null, as the test
// dereferences them.
template <class Predicate>
Rooms Where(Rooms rooms, Predicate holds) {
  std::erase_if(rooms, [&](const auto& room) { return !holds(*room); });
  return rooms;
}

}  // namespace

void StageSpawnSystem::Describe(engine::TypeBuilder<StageSpawnSystem>& type) {
  using Self = StageSpawnSystem;
  type.Field("_player", &Self::_player)
      .Field("_testPattern", &Self::_testPattern)
      .Field("_startPattern", &Self::_startPattern)
      .Field("_endFloorPattern", &Self::_endFloorPattern)
      .Field("_staticStage", &Self::_staticStage)
      .Field("_randomPatterns", &Self::_randomPatterns)
      .Field("_hackPatterns", &Self::_hackPatterns)
      .Field("_bossPatterns", &Self::_bossPatterns)
      .Field("_currentBuildingId", &Self::_currentBuildingId)
      .Field("CurrentRooms", &Self::CurrentRooms)
      .Operation("KeyCollected", &Self::KeyCollected);
}

void StageSpawnSystem::Init() {
  _tensionPatterns.Load();
  _releasePatterns.Load();
  _keyGottenAtThisStage = DataSave::Get<bool>(kKeyGottenKey, false);
  StageController::Instance()->OnCompleteBuilding.Add(this, &StageSpawnSystem::UpdateUsedPatterns);
  _isInitialised = true;
}

void StageSpawnSystem::OnQuit() {
  // Lists that were never read would overwrite the saved ones with nothing.
  if (!_isInitialised) return;
  _tensionPatterns.Save();
  _releasePatterns.Save();
}

void StageSpawnSystem::SetKeyGottenAtThisStage(bool gotten) {
  _keyGottenAtThisStage = gotten;
  DataSave::Set(kKeyGottenKey, gotten);
}

void StageSpawnSystem::SetupSortedPatternsList(int stageId) {
  // Building index 0 admits rooms up to level 1, index 4 rooms up to level 5.
  const auto isUnlocked = [&](const RoomPattern& room) { return room.level <= stageId + 1; };
  const Rooms eligible = Where(_randomPatterns, isUnlocked);
  _tensionPatterns.SetEligible(Where(eligible, IsTense));
  _releasePatterns.SetEligible(Where(eligible, std::not_fn(IsTense)));
  _availableHackPatterns = Where(_hackPatterns, isUnlocked);
}

void StageSpawnSystem::UpdateUsedPatterns() {
  _tensionPatterns.CompleteBuilding();
  _releasePatterns.CompleteBuilding();
}

engine::Ref<Building> StageSpawnSystem::GetBuilding(int buildingIndex) {
  const bool isHandMade = buildingIndex >= 0 && buildingIndex < std::ssize(_staticStage) && _staticStage[buildingIndex];
  if (isHandMade) return _staticStage[buildingIndex];

  // This ends the life of the previously generated plan, so a reference to it must not be used
  // after the next one is requested.
  engine::Destroy(_generatedBuilding);
  _generatedBuilding = GenerateStageFromSeed(buildingIndex);
  return _generatedBuilding;
}

// The seed alone does not fix the plan: the tension meter carries over from earlier draws, and the
// boss room follows the shared building number.
engine::Ref<Building> StageSpawnSystem::GenerateStageFromSeed(int seed) {
  engine::Random& random = engine::Random::Shared();
  const auto building = engine::Resources::Create<Building>();
  for (int floor = 0; floor < kFloorsPerBuilding; ++floor) {
    // Neighbouring buildings get adjoining ranges of seeds, so no two floors share one. The
    // product is taken in 64 bits so that a large seed cannot overflow it.
    random.Seed(std::int64_t{kFloorsPerBuilding} * seed + floor);
    random.Value();  // The first values of neighbouring seeds may resemble each other.
    building->floors.push_back({GenerateFloor(floor == kBossFloor, IsHackFloor(floor))});
  }
  return building;
}

// The boss floor is decided first and gets no end room. On a hack floor the hack room comes right
// after the start room.
Rooms StageSpawnSystem::GenerateFloor(bool isLast, bool isHack, bool /*haveKey*/, int /*seed*/) {
  if (isLast) return {_startPattern, GetRandomBossPattern()};

  Rooms rooms{_startPattern};
  const int count = Glisk::MathUtils::Chance(kShortFloorChance) ? kShortFloorRooms : kLongFloorRooms;
  for (int i = 0; i < count; ++i) rooms.push_back(isHack && i == 0 ? GetRandomHackPattern() : GetRandomPattern());
  rooms.push_back(_endFloorPattern);
  return rooms;
}

engine::Ref<RoomPattern> StageSpawnSystem::GetRandomPattern() {
  const float relief = Glisk::MathUtils::Transpose(static_cast<float>(_tensionWeight), 0, kFullTension, 0, 1);
  return Glisk::MathUtils::Chance(relief) ? GetRandomReleasePattern() : GetRandomTensionPattern();
}

engine::Ref<RoomPattern> StageSpawnSystem::GetRandomSuperReleasePattern() {
  Rooms candidates = Where(_releasePatterns.Eligible(), IsVeryRelaxed);
  if (candidates.empty()) candidates = _releasePatterns.Eligible();
  const engine::Ref<RoomPattern> room = TakeRandomRoom(candidates);
  _releasePatterns.NoteDrawn(*room);
  return Weigh(room);
}

engine::Ref<RoomPattern> StageSpawnSystem::GetRandomHackPattern() {
  // The refill takes the whole list, including rooms that the level filter had held back.
  if (_availableHackPatterns.empty()) _availableHackPatterns = _hackPatterns;
  return TakeRandomRoom(_availableHackPatterns);
}

engine::Ref<RoomPattern> StageSpawnSystem::GetRandomBossPattern() const {
  // The shared number counts from 1. With three boss rooms, building number 5 gives index 4, and 4
  // % 3 picks the second room. The inner maximum avoids a division by zero, leaving an empty list
  // to `at`, which throws.
  const std::size_t buildingIndex = std::max(_currentBuildingId->Value - 1, 0);
  return _bossPatterns.at(buildingIndex % std::max<std::size_t>(_bossPatterns.size(), 1));
}

// A room with tension 3 and release 1 raises the meter by 2. Relaxed rooms lower it or leave it
// alone, so it can fall below 0.
engine::Ref<RoomPattern> StageSpawnSystem::Weigh(engine::Ref<RoomPattern> room) {
  _tensionWeight += room->tensionWeight - room->releaseWeight;
  return room;
}

Rooms StageSpawnSystem::SpawnFloor(int floorIndex) {
  const std::vector<StageFloor>& floors = _currentBuilding->floors;
  // A building without floors yields index -1 here, which `at` rejects by throwing.
  const StageFloor& plan = floors.at(std::min(std::max(floorIndex, 0), static_cast<int>(floors.size()) - 1));

  Rooms rooms;
  engine::Vec3 cursor{0};
  for (const auto& pattern : plan.rooms) {
    // Subtracting the pattern's start point makes the copy begin where the last room ended: with
    // the cursor at z 20 and a start point at z -5, the copy is placed at z 25.
    const auto room = engine::Instantiate(pattern, cursor - pattern->StartPoint(), pattern->GetTransform().Rotation());
    room->Owner().SetName(fmt::format("p{}_{}", rooms.size(), engine::ReplaceAll(room->Name(), "(Clone)", "")));
    if (!rooms.empty()) rooms.back()->GetEndPath()->SetNextPath(room->GetStartPath());
    rooms.push_back(room);
    cursor = room->EndPoint();
  }

  const engine::Vec3 start = rooms.at(0)->StartPoint();
  PlaceKey(rooms, floorIndex);
  if (_player) _player->SetPosition(start);
  return rooms;
}

void StageSpawnSystem::PlaceKey(const Rooms& rooms, int floorIndex) const {
  engine::Random& random = engine::Random::Shared();
  // The seed depends on floor and building alone, so a replayed floor repeats its result.
  const int seed = floorIndex + kFloorsPerBuilding * _currentBuildingId->Value;
  random.Seed(seed);
  // The building's last floor is never lucky. Until the tutorial is over luck is not needed, and
  // any floor gets a key unless one was already collected.
  const bool isLucky = floorIndex < std::ssize(_currentBuilding->floors) - 1 && random.Value() < kKeyChance;
  if (_keyGottenAtThisStage || (!isLucky && IsTutorialOver())) return;

  // The search stops short of the last room, which takes the key unasked if no earlier room can.
  // The list cannot be empty here, as `SpawnFloor` has already read its first room.
  const auto last = rooms.end() - 1;
  const auto host = std::find_if(rooms.begin(), last, [](const auto& room) { return room->CanSpawnKey(); });
  if (host == last) {
    (*last)->SpawnKey();
  } else {
    (*host)->SpawnKey(seed);
  }
}

// The building is set first because `SpawnFloor` and `PlaceKey` read it. Rooms of the previous
// floor are dropped from the list but not destroyed; that takes `ClearCurrentFloor` beforehand.
void StageSpawnSystem::SpawnBuildingFloor(engine::Ref<Building> building, int floorIndex) {
  _currentBuilding = building;
  CurrentRooms = SpawnFloor(floorIndex);
}

void StageSpawnSystem::ClearCurrentFloor() {
  // The list is emptied before the first room is destroyed, so a second call finds nothing to do.
  for (const auto& room : std::exchange(CurrentRooms, {})) {
    if (room) engine::Destroy(room->Owner());
  }
}

}  // namespace Ostrel::LevelDesign
