/*
 * Gathers a room's branch paths when it is enabled and its key spawn points on demand, then lets
 * one random point spawn the key.
 */
#include "game/level/floors/room_pattern.h"

#include "engine/math/random.h"
#include "game/level/keys/key_spawn_point.h"
#include "game/level/paths/simple_path.h"

namespace Ostrel::LevelDesign {

void RoomPattern::Describe(engine::TypeBuilder<RoomPattern>& type) {
  type.Field("_start", &RoomPattern::_start)
      .Field("_end", &RoomPattern::_end)
      .Field("_startPath", &RoomPattern::_startPath)
      .Field("_endPath", &RoomPattern::_endPath)
      .Field("OtherPath", &RoomPattern::OtherPath)
      .Field("level", &RoomPattern::level)
      .Field("tensionWeight", &RoomPattern::tensionWeight)
      .Field("releaseWeight", &RoomPattern::releaseWeight);
}

void RoomPattern::OnEnable() {
  // One path serving as both start and end means no branches, so OtherPath is left as it was.
  if (_startPath == _endPath) return;
  OtherPath = GetComponentsInChildren<SimplePath>();
  std::erase_if(OtherPath, [this](const auto& path) { return path == _startPath || path == _endPath; });
}

bool RoomPattern::CanSpawnKey() {
  _keySpawnPoints = GetComponentsInChildren<KeySpawnPoint>();
  return !_keySpawnPoints.empty();
}

void RoomPattern::SpawnKey() {
  if (_keySpawnPoints.empty() && !CanSpawnKey()) return;
  // The upper bound must stay exclusive: three points give index 0, 1 or 2.
  _keySpawnPoints[engine::Random::Shared().Range(0, static_cast<int>(_keySpawnPoints.size()))]->Spawn();
}

void RoomPattern::SpawnKey(int seed) {
  if (_keySpawnPoints.empty() && !CanSpawnKey()) return;
  // Reseeds the shared generator, so later draws elsewhere follow from this seed too. A room
  // without points returns earlier and leaves it alone.
  engine::Random::Shared().Seed(seed);
  SpawnKey();
}

}  // namespace Ostrel::LevelDesign
