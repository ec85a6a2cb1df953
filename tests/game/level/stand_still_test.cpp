#include "drive/bot/play.h"
#include "engine/assets/resources.h"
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

TEST_P(StandStillTest, AtEveryFloorsExit) {
  constexpr int kFloorsWithAnExit = 9;
  BeginAt(1, 1);
  Expect(drive::Play(*driver, kFloorsWithAnExit, kPerson), kFloorsWithAnExit);
}

INSTANTIATE_TEST_SUITE_P(Frames, StandStillTest,
                         testing::Values(FrameTiming{"Exact", 0, 0}, FrameTiming{"Varying", 0.008, 0.040}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
