#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Ostrel {
class KeySpawnPoint;
class SimplePath;
}  // namespace Ostrel

namespace Ostrel::LevelDesign {

/// The root of a room: where it joins its neighbours, how the agent crosses it, and when the generator may draw it.
class RoomPattern final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<RoomPattern>& type);

  engine::Vec3 StartPoint() const { return _start->Position(); }
  engine::Vec3 EndPoint() const { return _end->Position(); }
  engine::Vec3 LocalStartPoint() const { return GetTransform().InverseTransformPoint(StartPoint()); }
  engine::Vec3 LocalEndPoint() const { return GetTransform().InverseTransformPoint(EndPoint()); }
  void SetPositionFromStartPoint(engine::Vec3 position) { GetTransform().SetPosition(position - LocalStartPoint()); }

  /// The same path in a room without branches.
  engine::Ref<SimplePath> GetStartPath() const { return _startPath; }
  engine::Ref<SimplePath> GetEndPath() const { return _endPath; }

  bool CanSpawnKey();

  /// Puts a key on one of the room's spawn points, if it has any, drawing from the shared generator.
  void SpawnKey();
  void SpawnKey(int seed);

  std::vector<engine::Ref<SimplePath>> OtherPath;  ///< The branches between the start path and the end path.
  int level = 0;                                   ///< The first building, from 1, in which it may be drawn.
  int tensionWeight = 0;
  int releaseWeight = 0;

 private:
  void OnEnable() override;

  engine::Ref<engine::Transform> _start;
  engine::Ref<engine::Transform> _end;
  engine::Ref<SimplePath> _startPath;
  engine::Ref<SimplePath> _endPath;
  std::vector<engine::Ref<KeySpawnPoint>> _keySpawnPoints;
};

using Rooms = std::vector<engine::Ref<RoomPattern>>;

}  // namespace Ostrel::LevelDesign
