/*
 * Finds elevators and inner rooms by their place in a floor's list, so the walking order must be
 * kept.
 */
#include "game/level/floors/building.h"

#include "game/level/elevator/elevator.h"

namespace Ostrel::LevelDesign {

void StageFloor::Describe(engine::TypeBuilder<StageFloor>& type) { type.Field("rooms", &StageFloor::rooms); }

engine::Ref<Elevator> StageFloor::GetStartElevator() const { return rooms.at(0)->GetComponentInChildren<Elevator>(); }

engine::Ref<Elevator> StageFloor::GetEndElevator() const {
  // Without rooms, size() - 1 wraps round to a huge index, which at() rejects by throwing.
  return rooms.at(rooms.size() - 1)->GetComponentInChildren<Elevator>();
}

void Building::Describe(engine::TypeBuilder<Building>& type) { type.Field("floors", &Building::floors); }

Rooms Building::GetRooms() const {
  Rooms inner;
  for (const StageFloor& floor : floors) {
    // Adding to i avoids that wrap for an empty floor; four rooms give indices 1 and 2.
    for (std::size_t i = 1; i + 1 < floor.rooms.size(); ++i) inner.push_back(floor.rooms[i]);
  }
  return inner;
}

void StageData::Describe(engine::TypeBuilder<StageData>& type) { type.Field("Patterns", &StageData::Patterns); }

void StageData::Clean() {
  std::erase_if(Patterns, [](const auto& room) { return !room; });
}

void StageData::Clear() {
  // Dead references go first, as the loop calls Owner() on each one left.
  Clean();
  for (const auto& room : Patterns) engine::Destroy(room->Owner());
  Patterns.clear();
}

}  // namespace Ostrel::LevelDesign
