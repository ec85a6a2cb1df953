/*
 * Adds each frame's time to a distance and places the object there on the path, running on through
 * the paths that follow and staying at the last point of the chain.
 */
#include "game/level/paths/test_path_follower.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/paths/simple_path.h"

namespace Ostrel {

void TestPathFollower::Describe(engine::TypeBuilder<TestPathFollower>& type) {
  type.Field("_path", &TestPathFollower::_path);
}

void TestPathFollower::OnUpdate() {
  _dst += engine::Time::Delta();
  GetTransform().SetPosition(_path->GetPointAtDistance(_dst, true));
}

}  // namespace Ostrel
