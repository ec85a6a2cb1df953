/*
 * Deals random rooms from _available and tracks them by name, so the record survives a restart.
 * Draws collect in _drawn, and CompleteBuilding copies them into _used, which Save stores. Load
 * must come before SetEligible, which withdraws the used names.
 */
#include "game/level/floors/room_pool.h"

#include <algorithm>

#include "engine/math/random.h"
#include "framework/data/store/data_save.h"

namespace Ostrel::LevelDesign {

using Corvana::Services::CustomUserData::DataSave;

engine::Ref<RoomPattern> TakeRandomRoom(Rooms& rooms) {
  const int index = engine::Random::Shared().Range(0, static_cast<int>(rooms.size()));
  const engine::Ref<RoomPattern> room = rooms.at(index);
  rooms.erase(rooms.begin() + index);
  return room;
}

void RoomPool::Load() {
  const auto saved = DataSave::Get<std::vector<std::string>>(_saveKey, {});
  _used = Names(saved.begin(), saved.end());
}

void RoomPool::Save() const { DataSave::Set(_saveKey, std::vector(_used.begin(), _used.end())); }

void RoomPool::SetEligible(Rooms rooms) {
  _available = _eligible = std::move(rooms);
  Withdraw(_used);
}

engine::Ref<RoomPattern> RoomPool::Draw() {
  // Also true after a restart whose saved names cover every eligible room; the refill lets dealing
  // go on.
  if (_available.empty()) {
    _available = _eligible;
    _shouldResetUsed = true;
  }
  const engine::Ref<RoomPattern> room = TakeRandomRoom(_available);
  NoteDrawn(*room);
  return room;
}

void RoomPool::NoteDrawn(const RoomPattern& room) { _drawn.insert(room.Name()); }

void RoomPool::CompleteBuilding() {
  // Clears before the insert below, so the names in _drawn are on record again after a reset.
  if (std::exchange(_shouldResetUsed, false)) _used.clear();
  _used.insert(_drawn.begin(), _drawn.end());
  Withdraw(_drawn);
  if (!_available.empty()) return;

  // With rooms A and B both drawn, nothing is left, so both become available again.
  _available = _eligible;
  if (_forget == Forget::AtOnce) {
    _used.clear();
  } else {
    _shouldResetUsed = true;
  }
}

void RoomPool::Withdraw(const Names& names) {
  std::erase_if(_available, [&](const auto& room) { return names.contains(room->Name()); });
}

}  // namespace Ostrel::LevelDesign
