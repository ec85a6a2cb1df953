#include "drive/bot/play.h"
#include "engine/assets/resources.h"
#include "game/level/guards/boss.h"
#include "game/level/hacking/hackable_thing.h"
#include "run_test.h"

namespace {

using engine::Resources;
using Ostrel::LevelDesign::RoomPattern;
using RoomTest = RunTest;

TEST_F(RoomTest, PatiencePassesEveryRoomThroughEachOfItsDoorsWithTheFirstWeapon) {
  int played = 0;
  for (const char* folder : {"rooms/relaxed", "rooms/tense", "rooms/hacking", "rooms/boss"}) {
    for (const std::string& path : Resources::List(folder)) {
      const auto room = Resources::Load<RoomPattern>(path);
      const bool isBossRoom = static_cast<bool>(room->GetComponentInChildren<Ostrel::Boss>());
      const auto choices = std::ssize(room->GetComponentsInChildren<Ostrel::Hacking::HackableThing>());
      for (int choice = 0; choice < std::max<int>(choices, 1); ++choice, ++played) {
        Restart();
        isBossRoom ? BeginAt(1, 10, {path}) : BeginAt(1, 2, {path, "rooms/end"});
        StartRun();
        EXPECT_TRUE(drive::PlayRun(*driver, false, choice))
            << path << ", choice " << choice << ": lost at " << engine::ToJson(Agent().GetTransform().Position());
      }
    }
  }
  EXPECT_GT(played, 10);
}

}  // namespace
