#include "body_pose.h"
#include "drive/bot/play.h"
#include "engine/assets/resources.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "framework/data/store/data_save.h"
#include "game/level/characters/guy.h"
#include "game/level/floors/stage_spawn_system.h"
#include "game/level/flow/game_flow.h"
#include "game/level/guards/enemy_hp_controller.h"
#include "game/level/hacking/hackable_thing.h"
#include "game/level/hazards/explosive_barrel.h"
#include "run_test.h"

namespace {

using Corvana::Services::CustomUserData::DataSave;
using engine::Resources;
using namespace Ostrel::LevelDesign;

class RoomTest : public RunTest {
 protected:
  static constexpr int kBossFloor = 9;
  static constexpr int kVeteranFloors = 30;

  /// One of the game scene's lists of rooms.
  static Rooms Listed(std::string_view list) {
    StageSpawnSystem& system = *engine::FindObjectOfType<StageSpawnSystem>();
    return *static_cast<Rooms*>(engine::TypeOf<StageSpawnSystem>().FindField(list)->AddressIn(&system));
  }

  /// Starts a run on a floor of that room alone, with guards as tough as the first weapon ever meets.
  void Enter(engine::Ref<RoomPattern> room, bool isBossRoom) {
    const int floor = isBossRoom ? kBossFloor : 1;
    Rooms& plan = Resources::Load<Building>("buildings/first")->floors.at(floor).rooms;
    plan = {plan.front(), room};
    if (!isBossRoom) plan.push_back(Resources::Load<RoomPattern>("rooms/end"));

    DataSave::Set("stageTraveled", kVeteranFloors);
    engine::FindObjectOfType<Ostrel::EnemyHPController>()->Init(1);
    Stage()->SetCurrentFloorId(floor);
    Ostrel::GameFlow::Event::GoHome();
    StartRun();
    WaitFor(HUD_STATUS::GAME);
  }

  /// Stands just inside the room for longer than any patrol takes, and then lets the bot play.
  void ExpectPassable(engine::Ref<RoomPattern> room, bool isBossRoom, int choice) {
    SCOPED_TRACE(fmt::format("{}, choice {}", room->Owner().Name(), choice));
    Enter(room, isBossRoom);
    const float doorway = Stage()->GetPattern(1)->StartPoint().z + 1.5f;
    WalkUntil([&] { return Agent().GetTransform().Position().z > doorway || IsWalkLocked(); });
    Wait(9);
    EXPECT_EQ(State("status"), "Game") << "the doorway is not safe";
    EXPECT_TRUE(drive::PlayRun(*driver, false, choice))
        << "lost at " << engine::ToJson(Agent().GetTransform().Position());
    drive::Play(*driver, 0);
    Wait(2);  // The agent is still riding in the elevator, which must not go from under it.
  }
};

TEST_F(RoomTest, PatiencePassesEveryRoomThroughEachOfItsDoorsWithTheFirstWeapon) {
  BeginAt(1, 2);
  for (const char* list : {"_randomPatterns", "_hackPatterns"}) {
    ASSERT_FALSE(Listed(list).empty());
    for (const auto& room : Listed(list)) {
      const auto choices = std::ssize(room->GetComponentsInChildren<Ostrel::Hacking::HackableThing>());
      for (int choice = 0; choice < std::max<int>(choices, 1); ++choice) ExpectPassable(room, false, choice);
    }
  }
}

TEST_F(RoomTest, EveryBossRoomGivesTimeForFourteenShots) {
  BeginAt(1, 2);
  const int count = std::ssize(Listed("_bossPatterns"));
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    // A win leaves the first building behind.
    Restart();
    BeginAt(1, 2);
    ExpectPassable(Listed("_bossPatterns")[i], true, 0);
  }
}

TEST_F(RoomTest, EveryRoomIsListedWhereItsFolderSays) {
  BeginAt(1, 2);
  for (const auto& [folder, list] : {std::pair{"rooms/relaxed", "_randomPatterns"},
                                     {"rooms/tense", "_randomPatterns"},
                                     {"rooms/hacking", "_hackPatterns"},
                                     {"rooms/boss", "_bossPatterns"}}) {
    for (const std::string& path : Resources::List(folder)) {
      const auto room = Resources::Load<RoomPattern>(path);
      EXPECT_THAT(Listed(list), testing::Contains(room)) << path;
      EXPECT_EQ(room->tensionWeight > room->releaseWeight, path.starts_with("rooms/tense")) << path;
    }
  }
}

TEST_F(RoomTest, TheGuardsThatABarrelThrowsLieSpreadOutAndNotAsTheyAimed) {
  // The first building's floor of barrels, as a player who keeps his finger down meets it.
  BeginAt(1, 8);
  StartRun();
  std::vector<engine::Ref<Ostrel::Guy>> guards;
  for (const auto& guy : Stage()->GetPattern(1)->GetComponentsInChildren<Ostrel::Guy>()) {
    if (!guy->GetComponent<Ostrel::ExplosiveBarrel>()) guards.push_back(guy);
  }
  ASSERT_EQ(guards.size(), 3);
  WalkUntil([&] { return std::ranges::all_of(guards, &Ostrel::Guy::IsDead); });
  Wait(4);
  for (const auto& guard : guards) {
    SCOPED_TRACE(guard->Owner().Name());
    for (const auto& limb : guard->Owner().GetComponentsInChildren<engine::Rigidbody>())
      EXPECT_EQ(limb->Velocity(), engine::Vec3(0)) << limb->Owner().Name();
    EXPECT_GT(FromLineOfSight(*guard), 20);
    // Each died aiming at the agent, his gun held out ahead. Limp, his arms settle spread out from his sides.
    const engine::Transform& chest = *guard->GetTransform().Find("Body/Model/Hips/Chest");
    for (const char* side : {"ArmL", "ArmR"}) {
      const engine::Transform& arm = *chest.Find(side);
      const engine::Vec3 relaxed =
          chest.Rotation() * engine::Euler(arm.GetComponent<engine::Joint>()->rest) * -engine::kUp;
      EXPECT_LT(engine::Angle(-arm.Up(), relaxed), 40) << side;
    }
  }
}

TEST_F(GameTest, ANewPlayerAdvancesInGoodTimeAndLosesHalfOfTheFloorsByNeverWaiting) {
  const drive::PlayReport tutorial = drive::Play(*driver, 1, true);
  EXPECT_EQ(tutorial.recklessLost, 0);
  EXPECT_LT(tutorial.seconds, 3 * 60);

  const drive::PlayReport later = drive::Play(*driver, 14, true);
  EXPECT_GE(later.recklessLost, 7);
  EXPECT_LE(later.lost, 2);
  EXPECT_LT(tutorial.seconds + later.seconds, 20 * 60);
  EXPECT_GE(Do("state")["highestWeapon"].AsInt(), 10);
}

}  // namespace
