#include <algorithm>

#include "drive/bot/play.h"
#include "drive/bot/stops.h"
#include "engine/assets/resources.h"
#include "engine/math/math.h"
#include "engine/scene/transform.h"
#include "game/level/floors/stage_spawn_system.h"
#include "game/level/flow/game_flow.h"
#include "game/level/hacking/hacking_trigger.h"
#include "run_test.h"

namespace {

using engine::Resources;
using namespace Ostrel::LevelDesign;

struct FrameTiming {
  const char* name;
  double shortest, longest;  ///< Seconds; both 0 for exact 60ths.
};

/// A person's play: a finger held through to the end in presses of seeded lengths, with frames as the driver's or as a
/// window's. The agent never stands for long with the finger down unless it hacks, a page shows or the run is over.
class StandStillTest : public RunTest, public testing::WithParamInterface<FrameTiming> {
 protected:
  static constexpr int kFloorWithAPad = 2;
  static constexpr drive::PlayStyle kPerson{.reckless = true, .presses = true};

  StandStillTest() {
    options.shortestFrame = GetParam().shortest;
    options.longestFrame = GetParam().longest;
  }

  static void Expect(const drive::PlayReport& report, int floors) {
    EXPECT_EQ(report.passed, floors);
    EXPECT_EQ(report.standStills, 0) << "the agent stood with the finger down on " << report.firstStandStill;
    EXPECT_EQ(report.arrivalWaits, 0) << "the agent was left waiting where he looked arrived, on "
                                      << report.firstArrivalWait;
  }

  /// Walks until the agent is `before` short of the room, measured along it.
  void WalkTo(const engine::Transform& room, float before) {
    WalkUntil([&] { return room.InverseTransformPoint(Agent().GetTransform().Position()).z >= -before; });
  }

  /// Creeps on in presses of 0.025 s, a short look after each, until the walk is locked. Wherever the agent's figure
  /// is drawn over `stop`, the lock must come within the patience of a person who sees him arrived, with no new press.
  void CreepInto(const engine::SceneObject& stop) {
    constexpr double kPress = 0.025, kLook = 0.1;
    constexpr int kMostPresses = 300;
    const auto locked = [] { return IsWalkLocked(); };
    const auto arrived = [&] { return IsWalkLocked() || drive::IsDrawnOver(stop); };
    for (int press = 0; press < kMostPresses; ++press) {
      Do("down 270 720");
      const bool taken = driver->WaitUntil(locked, kPress);
      Do("up");
      if (taken) break;
      if (!driver->WaitUntil(arrived, kLook) || IsWalkLocked()) continue;
      const engine::Vec3 at = Agent().GetTransform().Position();
      EXPECT_TRUE(driver->WaitUntil(locked, drive::PlayReport::kArrivalPatience))
          << "drawn over " << stop.Name() << " at " << engine::ToJson(at) << ", and left waiting";
      return;
    }
    ADD_FAILURE() << "the agent was locked before he looked arrived at " << stop.Name();
  }

  /// The resource paths of the rooms that the game scene lists and that hold a hacking pad.
  static std::vector<std::string> RoomsWithAPad() {
    StageSpawnSystem& system = *engine::FindObjectOfType<StageSpawnSystem>();
    Rooms listed;
    for (const char* list : {"_randomPatterns", "_hackPatterns"}) {
      const auto& rooms = *static_cast<Rooms*>(engine::TypeOf<StageSpawnSystem>().FindField(list)->AddressIn(&system));
      listed.insert(listed.end(), rooms.begin(), rooms.end());
    }
    std::vector<std::string> paths;
    for (const char* folder : {"rooms/relaxed", "rooms/tense", "rooms/hacking"}) {
      for (const std::string& path : Resources::List(folder)) {
        const auto room = Resources::Load<RoomPattern>(path);
        if (std::ranges::count(listed, room) > 0 && room->GetComponentInChildren<Ostrel::Hacking::HackingTrigger>()) {
          paths.push_back(path);
        }
      }
    }
    return paths;
  }
};

TEST_P(StandStillTest, AtEveryHackingPad) {
  BeginAt(1, kFloorWithAPad + 1);
  const std::vector<std::string> rooms = RoomsWithAPad();
  ASSERT_FALSE(rooms.empty());
  for (const std::string& room : rooms) {
    SCOPED_TRACE(room);
    Restart();
    BeginAt(1, kFloorWithAPad + 1, {room, "rooms/end"});
    Expect(drive::Play(*driver, 1, kPerson), 1);
  }
}

/// A person lifts the finger as the agent is drawn where the walk stops, and waits: the pad or the doorway must then
/// have taken him. Crept along in short presses, he meets the hack zone by the time that he steps onto the pad's round
/// rug, 3.4 across, in every room with a pad, and the exit by the planters' line of the end room, where he stands in
/// the doorway.
TEST_P(StandStillTest, TheWalkStopsWhereThePadAndTheDoorwayAreDrawn) {
  constexpr float kPadRadius = 1.7f;
  constexpr float kStride = 0.1f;  // One short press, at full speed.
  const auto creepUntilLocked = [&] {
    // Seen in the frame that locks it: the way into the elevator goes on by itself.
    const auto locked = [] { return IsWalkLocked(); };
    for (int press = 0; press < 400 && !IsWalkLocked(); ++press) {
      Do("down 270 720");
      if (driver->WaitUntil(locked, 0.025)) break;
      Do("up");
      if (driver->WaitUntil(locked, 0.1)) break;
    }
    EXPECT_TRUE(IsWalkLocked());
    const engine::Vec3 stop = Agent().GetTransform().Position();
    Do("up");
    return stop;
  };

  BeginAt(1, kFloorWithAPad + 1);
  for (const char* room : {"rooms/hacking/two_doors", "rooms/hacking/three_doors", "rooms/hacking/fuse_box",
                           "rooms/hacking/boiler_room", "rooms/hacking/flame_trap"}) {
    SCOPED_TRACE(room);
    Restart();
    BeginAt(1, kFloorWithAPad + 1, {room, "rooms/end"});
    StartRun();
    const engine::Vec3 stop = creepUntilLocked();
    const auto zone = engine::FindObjectOfType<Ostrel::Hacking::HackingTrigger>();
    ASSERT_TRUE(zone);
    const engine::Vec3 pad = zone->GetTransform().Position();
    EXPECT_TRUE(drive::PadRugOf(zone->Owner())) << "the pad has no round rug under it";
    EXPECT_GE(glm::distance(stop, pad), kPadRadius - kStride);
  }

  Restart();
  BeginAt(1, kFloorWithAPad + 1, {"rooms/end"});
  StartRun();
  const engine::Vec3 stop = creepUntilLocked();
  const engine::Transform& end = Stage()->GetCurrentFloor().rooms.back()->GetTransform();
  const engine::Transform& planter = *end.Find("Plant0");
  EXPECT_LE(end.InverseTransformPoint(stop).z, planter.LocalPosition().z - kStride);
}

/// A person lifts the finger the moment that the agent looks arrived, which he judges by the drawn figure, not the
/// feet. Crept along in the shortest presses, the agent is taken as soon as the camera draws him over a pad's rug or
/// the doorway at the end of a floor. Once the pad has taken him, its rug holds him no longer.
TEST_P(StandStillTest, AnAgentLetGoWhereHeLooksArrivedIsTakenAtOnce) {
  BeginAt(1, kFloorWithAPad + 1);
  for (const std::string& room : RoomsWithAPad()) {
    SCOPED_TRACE(room);
    Restart();
    BeginAt(1, kFloorWithAPad + 1, {room, "rooms/end"});
    StartRun();
    const auto zone = engine::FindObjectOfType<Ostrel::Hacking::HackingTrigger>();
    ASSERT_TRUE(zone);
    const engine::Ref<engine::SceneObject> rug = drive::PadRugOf(zone->Owner());
    ASSERT_TRUE(rug) << "the pad has no round rug under it";
    WalkTo(Stage()->GetPattern(1)->GetTransform(), 2);
    ASSERT_FALSE(drive::IsDrawnOver(*rug)) << "the walk up to the pad is too short to creep";
    CreepInto(*rug);

    Tap("HackButton(Clone)");
    ASSERT_TRUE(driver->WaitUntil([] { return !IsWalkLocked(); }, 1));
    Do("down 270 720");
    driver->Wait(0.025);
    Do("up");
    driver->Wait(0.05);
    const engine::Vec3 let = Agent().GetTransform().Position();
    driver->Wait(drive::PlayReport::kArrivalPatience);
    EXPECT_EQ(Agent().GetTransform().Position(), let) << "he walked off the pad by himself";
  }

  for (int floor = 1; floor <= 9; ++floor) {
    SCOPED_TRACE(fmt::format("floor {}", floor));
    Restart();
    BeginAt(1, floor, {"rooms/end"});
    StartRun();
    WalkTo(Stage()->GetCurrentFloor().rooms.back()->GetTransform(), 0);
    const engine::Ref<engine::SceneObject> doorway = drive::ExitDoorway();
    ASSERT_TRUE(doorway);
    CreepInto(*doorway);
    EXPECT_TRUE(driver->WaitUntil([] { return Page() == HUD_STATUS::ELEVATOR; }, 1));
  }
}

TEST_P(StandStillTest, AtEveryFloorsExit) {
  constexpr int kFloorsWithAnExit = 9;
  BeginAt(1, 1);
  Expect(drive::Play(*driver, kFloorsWithAnExit, kPerson), kFloorsWithAnExit);
}

INSTANTIATE_TEST_SUITE_P(Frames, StandStillTest,
                         testing::Values(FrameTiming{"Exact", 0, 0}, FrameTiming{"Varying", 0.008, 0.040}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
