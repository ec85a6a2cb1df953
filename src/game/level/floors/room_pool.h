#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/level/floors/room_pattern.h"

namespace Ostrel::LevelDesign {

/// Rooms of one mood, dealt so that none comes twice before all have come, across buildings and restarts.
class RoomPool {
 public:
  /// When the saved names are forgotten, once a completed building has used up the pool.
  enum class Forget { AtOnce, AtNextCompletion };

  RoomPool(std::string saveKey, Forget forget) : _saveKey(std::move(saveKey)), _forget(forget) {}

  void Load();
  void Save() const;

  /// Those that were not used yet become available.
  void SetEligible(Rooms rooms);
  const Rooms& Eligible() const { return _eligible; }

  /// Takes an available room, refilling the pool first if it is empty.
  engine::Ref<RoomPattern> Draw();

  /// Counts a room as seen without taking it out of the pool.
  void NoteDrawn(const RoomPattern& room);

  /// Records every room drawn since start-up as used.
  void CompleteBuilding();

 private:
  using Names = std::set<std::string>;

  void Withdraw(const Names& names);

  std::string _saveKey;
  Forget _forget;
  Rooms _eligible;
  Rooms _available;
  Names _drawn;  ///< Since start-up; never emptied.
  Names _used;
  bool _shouldResetUsed = false;
};

/// Removes a room at random, with the shared generator. Throws `std::out_of_range` when there is none.
engine::Ref<RoomPattern> TakeRandomRoom(Rooms& rooms);

}  // namespace Ostrel::LevelDesign
