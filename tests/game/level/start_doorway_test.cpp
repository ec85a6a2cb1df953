#include <algorithm>
#include <vector>

#include "engine/math/math.h"
#include "engine/reflect/codec.h"
#include "engine/render/camera.h"
#include "engine/render/screen_outline.h"
#include "engine/render/shape.h"
#include "engine/scene/transform.h"
#include "game/level/elevator/elevator.h"
#include "run_test.h"

namespace {

/// Presses at the start of a floor, as a person makes them.
struct Presses {
  const char* name;
  std::vector<double> lengths;  ///< Seconds, with a short pause between two.
  bool walksOn;                 ///< Whether the last leaves the agent where the doorway's lintel hides his chest.
};

/// The agent leaves the start elevator in presses of every length: however he comes to stand, the lintel of its
/// doorway, which the camera above and behind draws well ahead of where it stands, must not hide his chest.
class StartDoorwayTest : public RunTest {
 protected:
  static constexpr double kPause = 0.1;   ///< Between two presses: he walks on meanwhile, if at all.
  static constexpr double kSettle = 1.5;  ///< Enough for the walk, the turn to stand and the camera to come to rest.
  static constexpr float kDrift = 0.05f;  ///< Units: how far he goes on in the frame of a lift, walking on or not.

  /// Whether the main camera draws the start doorway's lintel, the widest part of the doorway, over the agent's chest.
  static bool IsChestBehindTheLintel() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const engine::Transform& doorway = *Stage()->GetStartElevator()->GetTransform().Find("Portal");
    const std::vector<engine::ShapePart>& parts = doorway.Owner().GetComponent<engine::Shape>()->parts;
    const engine::ShapePart& lintel =
        *std::ranges::max_element(parts, {}, [](const engine::ShapePart& part) { return part.size.x; });
    std::vector<engine::Vec2> corners;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
      corners.emplace_back(camera->WorldToScreen(doorway.TransformPoint(lintel.at + side * lintel.size)));
    }
    const engine::Transform& chest = *Agent().GetTransform().Find("Body/Model/Hips/Chest");
    const bool nearer =
        camera->WorldToScreen(doorway.TransformPoint(lintel.at)).z < camera->WorldToScreen(chest.Position()).z;
    return nearer && engine::ScreenOutline::Around(corners).Overlaps(
                         engine::ScreenOutline::Of(*camera, chest.Owner(), /*withChildren=*/false));
  }
};

TEST_F(StartDoorwayTest, NoPressLeavesTheAgentsChestBehindTheLintel) {
  const std::vector<Presses> table = {
      {"in the cab", {0.1}, false},
      {"in the doorway", {0.3}, false},
      {"just past it", {0.4}, true},
      {"past it", {0.5}, true},
      {"farther", {0.6}, true},
      {"farther still", {0.7}, true},
      {"nearly clear", {0.8}, true},
      {"clear", {1.0}, false},
      {"far on", {1.5}, false},
      {"in the doorway, then a step on", {0.3, 0.2}, true},
      {"pressed again as he walks on", {0.4, 0.05}, true},
  };
  for (const Presses& row : table) {
    SCOPED_TRACE(row.name);
    Restart();
    BeginAt(1, 2);
    StartRun();
    for (const double length : row.lengths) {
      Wait(kPause);
      Do("down 270 720");
      Wait(length);
      Do("up");
    }
    const engine::Vec3 lifted = Agent().GetTransform().Position();
    Wait(kPause);
    const engine::Vec3 let = Agent().GetTransform().Position();
    Wait(kSettle);
    const engine::Vec3 settled = Agent().GetTransform().Position();
    EXPECT_FALSE(IsChestBehindTheLintel()) << "he stands at " << engine::ToJson(settled);
    if (row.walksOn) {
      EXPECT_GT(settled.z, lifted.z + kDrift) << "left standing where he was hidden";
    } else {
      EXPECT_EQ(settled, let) << "he walked on from where he could be seen";
    }
    Wait(kSettle);
    EXPECT_EQ(Agent().GetTransform().Position(), settled) << "the walk on goes on";
  }
}

}  // namespace
