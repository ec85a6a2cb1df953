/*
 * Checks how a building's floors are planned, spawned and remembered. The planning tests spawn a
 * StageSpawnSystem from a short scene text, or make a RoomPool or StageData, and question it
 * directly. The run tests put the whole game at a given building and floor and read the rooms,
 * keys and colours that result. Saved data and loaded assets are shared with the game under test,
 * so a value has to be set before the restart, start or reset that is to use it.
 */
#include <limits>
#include <set>

#include "drive/bot/stops.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/math/random.h"
#include "engine/reflect/codec.h"
#include "engine/scene/transform.h"
#include "framework/data/store/data_save.h"
#include "game/level/floors/stage_spawn_system.h"
#include "game/level/paths/simple_path.h"
#include "game/level/presentation/color_controller.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/wallet/collectible_key.h"
#include "game/types.h"
#include "run_test.h"
#include "support/engine_test.h"

namespace {

using namespace Ostrel::LevelDesign;
using Corvana::Services::CustomUserData::DataSave;
using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::StartsWith;

Names NamesOf(const Rooms& rooms) {
  Names names;
  for (const auto& room : rooms) names.push_back(room->Name());
  return names;
}

/// A spawn system whose rooms are only names and weights.
class PlanningTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override { game::Register(setup); }

  // The weights drive the meter: a tense room adds 4, calm takes 4 away and even changes nothing
  // (2 - 2). later weighs as much as a tense room but has level 3 instead of 1, so a plan that
  // holds it has ignored the level.
  engine::Ref<StageSpawnSystem> MakeSystem() {
    const auto system = Spawn(R"(
StageSpawnSystem:
  _currentBuildingId: variables/building_number
  _startPattern: start
  _endFloorPattern: end
  _randomPatterns: [tense0, tense1, tense2, later, calm, even]
  _hackPatterns: [hack]
  _bossPatterns: [boss0, boss1]
children:
  $item: {repeat: [start, end, hack, boss0, boss1], RoomPattern: {}}
  tense$i: {repeat: 3, RoomPattern: {level: 1, tensionWeight: 4}}
  later: {RoomPattern: {level: 3, tensionWeight: 4}}
  calm: {RoomPattern: {releaseWeight: 4}}
  even: {RoomPattern: {tensionWeight: 2, releaseWeight: 2}}
)")
                            ->GetComponent<StageSpawnSystem>();
    system->SetupSortedPatternsList(0);
    return system;
  }

  Rooms MakeRooms(const Names& names) {
    Rooms rooms;
    for (const std::string& name : names) rooms.push_back(Make<RoomPattern>(name));
    return rooms;
  }
};

TEST_F(PlanningTest, AGeneratedBuildingHasTwoHackingFloorsAndEndsInItsBoss) {
  engine::Resources::Load<IntVariable>("variables/building_number")->Value = 4;
  const auto building = MakeSystem()->GetBuilding(3);
  // A second system plans the same index, so equal names show that the plan comes from the
  // building and not from draws made earlier.
  const auto twin = MakeSystem()->GetBuilding(3);
  ASSERT_EQ(building->floors.size(), 10u);
  for (int floor = 0; floor < 9; ++floor) {
    const Names names = NamesOf(building->floors[floor].rooms);
    EXPECT_EQ(names, NamesOf(twin->floors[floor].rooms));
    EXPECT_THAT(names.size(), testing::AnyOf(4u, 5u));
    EXPECT_EQ(names.front() + " " + names.back(), "start end");
    // Compares two truths, so it fails both when floor index 2 or 6 lacks its hack room in second
    // place and when another floor has one there.
    EXPECT_EQ(names[1] == "hack", floor == 2 || floor == 6);
    EXPECT_THAT(names, testing::Not(testing::Contains("later")));
  }
  EXPECT_THAT(NamesOf(building->floors[9].rooms), ElementsAre("start", "boss1"));
}

TEST_F(PlanningTest, TheMeterForcesATenseRoomWhenEmptyAndARelaxedOneWhenFull) {
  const auto system = MakeSystem();
  // A copy of the meter kept outside the system. It starts at 0, so the first draw has to be tense
  // and brings it to 4. A second tense room makes 8, which is not below 7, so the next has to be
  // calm (back to 4) or even (still 8). At 0 even is barred as well.
  int meter = 0;
  for (int draw = 0; draw < 200; ++draw) {
    const auto room = system->GetRandomPattern();
    const bool isTense = room->Name().starts_with("tense");
    EXPECT_TRUE(isTense ? meter < 7 : meter > 0) << "at " << meter;
    meter += room->tensionWeight - room->releaseWeight;
  }
  EXPECT_EQ(system->GetRandomSuperReleasePattern()->Name(), "calm");
}

TEST_F(PlanningTest, SeenRoomsAreLeftOutUntilThePoolIsUsedUp) {
  DataSave::Set("seen", Names{"c", "a", "c"});
  RoomPool pool("seen", RoomPool::Forget::AtOnce);
  pool.Load();
  pool.Save();
  EXPECT_THAT(DataSave::Get<Names>("seen"), ElementsAre("a", "c"));

  pool.SetEligible(MakeRooms({"a", "b", "c", "d"}));
  // a and c are already seen, which leaves b and d. These two draws use up the pool, so the next
  // four return the whole set again, none of them twice.
  EXPECT_THAT(NamesOf({pool.Draw(), pool.Draw()}), testing::UnorderedElementsAre("b", "d"));
  EXPECT_THAT(NamesOf({pool.Draw(), pool.Draw(), pool.Draw(), pool.Draw()}),
              testing::UnorderedElementsAre("a", "b", "c", "d"));
  pool.CompleteBuilding();
  pool.Save();
  EXPECT_THAT(DataSave::Get<Names>("seen"), testing::IsEmpty());

  RoomPool empty("none", RoomPool::Forget::AtNextCompletion);
  EXPECT_THROW(empty.Draw(), std::out_of_range);
}

TEST_F(RunTest, AFloorsRoomsAreNamedChainedAndLinked) {
  BeginAt(1, 2, {"rooms/relaxed/lounge", "rooms/hacking/two_doors", "rooms/end"});
  const Rooms rooms = Stage()->GetCurrentFloor().rooms;
  // Three rooms are asked for and four come back, as the start room is put in front. A name is p,
  // the room's index and the last part of its path.
  EXPECT_THAT(NamesOf(rooms), ElementsAre("p0_start", "p1_lounge", "p2_two_doors", "p3_end"));
  for (std::size_t i = 1; i < rooms.size(); ++i) {
    EXPECT_THAT(rooms[i]->StartPoint(), IsNear(rooms[i - 1]->EndPoint()));
    EXPECT_EQ(rooms[i - 1]->GetEndPath()->NextPath, rooms[i]->GetStartPath());
  }
  EXPECT_EQ(rooms[2]->OtherPath.size(), 2u);
  EXPECT_THROW(Stage()->GetPattern(4), std::out_of_range);
}

TEST_F(RunTest, AFloorHasItsKeyByChanceOrDuringTheTutorialButNotOnceTaken) {
  BeginAt(1, 1);
  const auto system = engine::FindObjectOfType<StageSpawnSystem>();
  // Clears the floor before spawning, since the search covers the whole scene and would count a
  // key left from the floor before.
  const auto keysOn = [&](int floor) {
    system->ClearCurrentFloor();
    system->SpawnBuildingFloor(system->CurrentBuilding(), floor);
    return engine::FindObjectsOfType<Ostrel::CollectibleKey>().size();
  };
  for (int floor = 0; floor < 9; ++floor) {
    // The expected chance is drawn again here from a generator seeded with floor + 10, so floor 0
    // uses seed 10 and floor 8 seed 18. The key is there when that first value is below 0.63.
    EXPECT_EQ(keysOn(floor), engine::Random(floor + 10).Value() < 0.63f ? 1u : 0u) << floor;
  }
  SaveGuideState(GUIDE_STATE::SIX);
  for (int floor = 0; floor < 9; ++floor) EXPECT_EQ(keysOn(floor), 1u) << floor;
  Stage()->KeyCollected();
  EXPECT_EQ(keysOn(0), 0u);
}

TEST_F(RunTest, AKeyPaysOnceAndIsBackWhenItsFloorIsSpawnedAgain) {
  BeginAt(1, 1, {"rooms/relaxed/lounge", "rooms/end"});
  SaveGuideState(GUIDE_STATE::SIX);
  StartRun();
  // The floor was spawned before the guide state was saved, so a start and a reset spawn it
  // afresh, this time with its key.
  Controller()->ResetGame();
  const int keys = Keys();
  StartRun();
  WalkUntil([&] { return Keys() == keys + 1; });
  Wait(1);
  EXPECT_EQ(Keys(), keys + 1);
  Controller()->ResetGame();
  StartRun();
  WalkUntil([&] { return Keys() == keys + 2; });
}

// The camera draws the figure over a key some way before his feet reach it, and a player who lets go there has seen
// him take it.
TEST_F(RunTest, AKeyIsTakenAsSoonAsTheAgentIsDrawnOverIt) {
  constexpr double kPress = 0.025, kLook = 0.1;
  // Bounds the loop if the key is not reached: 400 presses of 0.025 + 0.1 make 50 seconds at most.
  constexpr int kMostPresses = 400;
  for (const char* room : {"rooms/relaxed/lounge", "rooms/relaxed/winter_garden"}) {
    SCOPED_TRACE(room);
    Restart();
    BeginAt(1, 1, {room, "rooms/end"});
    SaveGuideState(GUIDE_STATE::SIX);
    StartRun();
    Controller()->ResetGame();
    StartRun();
    const auto key = engine::FindObjectOfType<Ostrel::CollectibleKey>();
    ASSERT_TRUE(key);
    const engine::Ref<engine::Transform> model = key->GetTransform().Find("Float/Model");
    ASSERT_TRUE(model);
    const int keys = Keys();
    int press = 0;
    // Ends early when the key is paid or its model is drawn over. Short presses keep him from
    // walking far past that moment.
    for (; press < kMostPresses && Keys() == keys && !drive::IsDrawnOver(model->Owner()); ++press) {
      Do("down 270 720");
      Wait(kPress);
      Do("up");
      Wait(kLook);
    }
    ASSERT_LT(press, kMostPresses) << "never drawn over the key";
    const engine::Vec3 at = Agent().GetTransform().Position();
    Wait(kLook);
    EXPECT_EQ(Keys(), keys + 1) << "drawn over the key at " << engine::ToJson(at) << ", and it was left lying";
  }
}

TEST_F(RunTest, AFloorNumberBeyondTheBuildingSpawnsTheBossFloor) {
  BeginAt(1, 14);
  Wait(1);
  // The last of the ten floors has no elevator out. Number 14 gives that floor too, while the
  // stored number stays as it was.
  EXPECT_FALSE(Stage()->GetEndElevator());
  EXPECT_EQ(State("floor"), "14");
}

TEST_F(RunTest, PalettesRepeatByBuildingAndDressItsRooms) {
  BeginAt(1, 1);
  const auto colors = engine::FindObjectOfType<ColorController>();
  const auto first = colors->colorPalettes[0];
  const auto other = engine::Resources::Copy(first);
  other->props4Little = first->props3High;
  colors->colorPalettes = {first, other, first};
  // With three palettes, index 7 picks 7 % 3 = 1, which is other. It differs from first in one
  // prop, so the name under Plant0 tells which palette dressed the room.
  Stage()->SetBuildingReached(7);
  StartRun();
  Controller()->ResetGame();
  Wait(0.1);
  EXPECT_EQ(colors->GetCurrentPalette(), other);
  EXPECT_THAT(Stage()->GetPattern(0)->GetTransform().Find("Plant0")->GetChild(0).Name(),
              StartsWith(first->props3High->Root()->Name()));
}

TEST_F(RunTest, AnySavedProgressStartsAGameThatCanBeWon) {
  for (const int saved : {-1, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(saved);
    SaveGuideState(GUIDE_STATE::END);
    DataSave::Set("StageNumber", saved);
    DataSave::Set("FloorNumber", saved);
    Restart();
    WaitFor(HUD_STATUS::HOME);
    Controller()->StartGame();
    Controller()->WinGame();
    // A win moves on to the next building. From the largest int a plain step would overflow, and
    // from a negative number it would not get past 1, so the saved value has to be brought into
    // range first.
    EXPECT_GT(std::stoi(State("building")), 1);
  }
}

TEST_F(RunTest, BuildingAfterBuildingLeavesNoPlanBehindAndTheSavedListsStayShort) {
  BeginAt(20, 1);
  const auto first = engine::FindObjectOfType<StageSpawnSystem>()->CurrentBuilding();
  for (int building = 0; building < 30; ++building) {
    Controller()->StartGame();
    Controller()->WinGame();
    Controller()->GoHome();
    Wait(0.05);
  }
  // The reference turns false once the plan it points to is destroyed.
  EXPECT_FALSE(first);
  Restart();
  const Names saved = DataSave::Get<Names>(StageSpawnSystem::DataSaveRpuKey);
  EXPECT_THAT(saved, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(saved.size(), std::set(saved.begin(), saved.end()).size());
}

TEST_F(PlanningTest, StageDataForgetsRoomsThatAreGoneAndDestroysTheRest) {
  const auto stage = engine::Resources::Create<StageData>();
  const Rooms rooms = stage->Patterns = MakeRooms({"a", "b"});
  engine::DestroyImmediate(rooms[0]);
  stage->Clean();
  EXPECT_EQ(stage->Length(), 1);
  stage->Clear();
  RunFrames();
  EXPECT_FALSE(rooms[1]);
  EXPECT_EQ(stage->Length(), 0);
}

TEST_F(PlanningTest, EachCopyShowsOneChildWhateverTheFloorsSeed) {
  std::set<std::string> seen;
  for (int copy = 0; copy < 30; ++copy) {
    // With the shared generator set to the same seed, a choice drawn from it would be the same for
    // all thirty copies, and seen would hold one name.
    engine::Random::Shared().Seed(1);
    const auto choice = Spawn("{SpawnRandomOneChild: {}, children: {$item: {repeat: [a, b, c]}}}");
    RunFrames();
    std::string shown;
    for (const auto* child : choice->GetTransform().Children()) {
      // Names are joined, so two visible children would give a longer name and none an empty one,
      // and both fail the final match.
      if (child->Owner().ActiveSelf()) shown += child->Name();
    }
    seen.insert(shown);
  }
  EXPECT_THAT(seen, ElementsAre("a", "b", "c"));
}

}  // namespace
