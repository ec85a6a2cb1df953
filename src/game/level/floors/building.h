#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/level/floors/room_pattern.h"

namespace Ostrel {
class Elevator;
}

namespace Ostrel::LevelDesign {

inline constexpr int kFloorsPerBuilding = 10;
inline constexpr int kBossFloor = kFloorsPerBuilding - 1;  ///< An index, from 0.

/// Floors counted across buildings. All three numbers count from 1.
constexpr int LevelNumber(int building, int floor) { return (building - 1) * kFloorsPerBuilding + floor; }

/// A floor's rooms in walking order: templates in a plan, or the copies of a spawned floor.
struct StageFloor {
  static void Describe(engine::TypeBuilder<StageFloor>& type);

  /// Both throw `std::out_of_range` for a floor without rooms. The boss floor has no end elevator.
  engine::Ref<Elevator> GetStartElevator() const;
  engine::Ref<Elevator> GetEndElevator() const;

  Rooms rooms;
};

/// The plan of a building, made by hand or generated.
class Building final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Building>& type);

  void Clear() { floors.clear(); }

  /// Every room but the first and the last of each floor.
  Rooms GetRooms() const;

  std::vector<StageFloor> floors;
};

/// A list of spawned rooms that can be thrown away together.
class StageData final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<StageData>& type);

  int Length() const { return static_cast<int>(Patterns.size()); }

  /// Forgets the rooms that are gone.
  void Clean();

  /// Destroys the rooms.
  void Clear();

  Rooms Patterns;
};

}  // namespace Ostrel::LevelDesign
