/*
 * Exercises small parts of the level code, from pattern generation to keys, labels and number
 * helpers, mostly through components spawned from short YAML texts. The generator tests share the
 * two decks built by MakeGenerator and differ in the chooser they plug in. Where a pick is random,
 * a test draws repeatedly or compares two runs instead of expecting one particular result.
 */
#include <set>

#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "framework/data/store/data_cache.h"
#include "game/level/generator/deck_picker.h"
#include "game/level/generator/infinite_chooser.h"
#include "game/level/generator/level_generator_behaviour.h"
#include "game/level/generator/stage_chooser.h"
#include "game/level/hud/stage_counter.h"
#include "game/level/keys/key_wallet.h"
#include "game/level/utilities/math_utils.h"
#include "game/level/utilities/timestamp.h"
#include "game/level/variables/variable_ref.h"
#include "game/types.h"
#include "support/engine_test.h"

namespace {

using namespace Corvana::Services::GameTools::LevelGenerator;
using engine::Resources;
using engine::Vec3;
using testing::ElementsAre;

class ToolboxTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override { game::Register(setup); }

  /// Patterns a0 to a4 and b0 to b4, in the decks A and B, each turning right after 2 units.
  engine::Ref<LevelGeneratorBehaviour> MakeGenerator(std::string_view chooser) {
    // The anchor gives b the same body as a, repeat included, so both expand to five entries. End
    // is where the next pattern attaches.
    WriteAsset("piece.yaml", R"(
entries:
  a$i: &piece {repeat: 5, active: false, CustomPatternDescriptor: {endPoint: End},
               children: {End: {position: [0, 0, 2], rotation: [0, 90, 0]}}}
  b$i: *piece
)");
    // The text passes through fmt::format, so its literal braces are doubled. The single pair
    // takes the chooser, whose own braces stay single.
    return Spawn(fmt::format(R"(
LevelGeneratorBehaviour:
  PatternSpawner: {{type: ClassicSpawner}}
  PatternChooser: {}
  PatternPicker:
    type: DeckPicker
    Decks:
      - {{Name: A, Patterns: [{{repeat: 5, value: "template:piece/a$i"}}]}}
      - {{Name: B, Patterns: [{{repeat: 5, value: "template:piece/b$i"}}]}}
)",
                             chooser))
        ->GetComponent<LevelGeneratorBehaviour>();
  }
};

TEST_F(ToolboxTest, PatternsChainEndToEndAndStartOverOnceDespawned) {
  const auto generator = MakeGenerator(
      R"({type: DebugChooser, DebugMode: LEVEL, DebugLevel: ["template:piece/a0", "template:piece/b0"]})");
  generator->Spawn({});
  EXPECT_THAT(generator->Spawn({})->GetTransform().Position(), IsNear(Vec3(0, 0, 2)));
  const Pattern third = generator->Spawn({});
  // The first pattern ends at (0, 0, 2) facing right, so 2 units further on is (2, 0, 2). The
  // level has two entries, and the third request wraps round to a0.
  EXPECT_THAT(third->GetTransform().Position(), IsNear(Vec3(2, 0, 2)));
  EXPECT_EQ(third->Name(), "a0(Clone)");
  EXPECT_TRUE(third->Owner().ActiveSelf());

  generator->GetSpawner()->DespawnAll();
  RunFrames();
  EXPECT_FALSE(third);
  EXPECT_THAT(generator->Spawn({})->GetTransform().Position(), IsNear(Vec3(0)));
  EXPECT_THROW(generator->GetChooser<StageChooser>(), engine::InvalidCastError);
}

TEST_F(ToolboxTest, ADeckIsPickedByAnyOfItsNamesAndItsIndexClamped) {
  const auto picker = MakeGenerator("{type: DebugChooser}")->GetPicker();
  for (const char* name : {"a,B", "RANDOM"}) {
    std::set<std::string> seen;
    // With even odds, forty draws would miss one of the decks about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) {
      RequestData output;
      const Pattern pattern = picker->GetPattern({{"name", name}, {"index", 7}}, output);
      // output receives the request as it was resolved, so the same pick can be asked for again.
      EXPECT_EQ(picker->GetPattern(output), pattern);
      seen.insert(pattern->Name());
    }
    // Index 7 is clamped to 4, the last of five patterns.
    EXPECT_THAT(seen, ElementsAre("a4", "b4"));
  }
  EXPECT_THROW(picker->GetPattern({{"name", "C"}}), engine::ArgumentError);
}

TEST_F(ToolboxTest, AnEndlessLevelPlaysItsScriptAndThenFollowsTheScore) {
  const auto chooser =
      MakeGenerator(R"({type: InfiniteChooser, ScriptedPatterns: ["template:piece/b3"], ProceduralConfigs: [
      {UntilScore: 10, Probabilities: [{DeckName: A}, {DeckName: B}]},
      {UntilScore: 50, Probabilities: [{DeckName: A}, {DeckName: B, Weight: 3}]}]})")
          ->GetChooser();
  std::string decks;
  // The first letter of a name tells the deck. The script uses up the first request. Score 10
  // still falls under the first config, 11 under the second, and 999, beyond the last bound, stays
  // with the second.
  for (const int score : {0, 0, 10, 11, 999}) decks += chooser->GetPattern({{"score", score}})->Name()[0];
  EXPECT_EQ(decks, "baabb");
}

TEST_F(ToolboxTest, AProceduralLevelIsTheSameAfterARestart) {
  const auto play = [&] {
    const auto chooser = MakeGenerator(R"({type: StageChooser, ResetCounterForProceduralLevels: true,
      ScriptedLevels: [{Patterns: ["template:piece/a1"]}], ProceduralLevels: [
        {Patterns: [{DeckName: B, index: 2}]},
        {FromLevel: 1, ToLevel: 3, Patterns: [{repeat: 8, DeckName: "A,B", isRandom: true}]}]})")
                             ->GetChooser<StageChooser>();
    std::vector<std::string> names;
    // Level 0 is scripted with one pattern. Level 1 is procedural level 0, as the counter is
    // reset, and gives b2. Level 9 lies past ToLevel and still gets the eight random picks, which
    // makes 10 names.
    for (const int level : {0, 1, 9}) {
      for (int index = 0; index < chooser->GetLevelLength(level); ++index) {
        names.push_back(chooser->GetPattern({{"level", level}, {"index", index}})->Name());
      }
    }
    return names;
  };
  const std::vector<std::string> first = play();
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first[0] + first[1], "a1b2");
  Restart();
  // Disturbs the random state, so that equal names cannot come merely from both runs drawing the
  // same sequence.
  for (int i = 0; i < 3; ++i) engine::Random::Fresh(), engine::Random::Shared().Value();
  EXPECT_EQ(play(), first);
}

TEST_F(ToolboxTest, ChestKeysStayWithinASetAndAreMirroredIntoTheCache) {
  const auto wallet = Spawn("KeyWallet: {_keysCountRef: variables/chest_keys}")->GetComponent<Ostrel::KeyWallet>();
  // The default of -1 tells a missing entry from a stored 0.
  const auto cached = [] {
    return Corvana::Services::DevTools::Cache::DataCache::GetValue("ChestRoomKeys", -1)->AsInt();
  };
  // A full set is three keys: 5 is cut to 3, and the -4 below is raised to 0.
  wallet->SetKeys(5);
  EXPECT_TRUE(wallet->HasAllKeys());
  EXPECT_EQ(Resources::Load<IntVariable>("variables/chest_keys")->Value, 3);
  wallet->Remove(2);
  EXPECT_EQ(cached(), 1);
  wallet->SetChestRoomNbKey(-4);
  EXPECT_EQ(cached(), 0);
}

TEST_F(ToolboxTest, ADynamicLabelFollowsItsVariablesAndRefusesMoreThanThree) {
  const auto label = Spawn(R"(
rect: {}
Label:
DynamicTextDisplayer: {_format: "{1} on {0}", _variableReferences: [variables/floor_number, variables/gold_text]}
)")
                         ->GetComponent<engine::Label>();
  EXPECT_EQ(label->Text(), " on 1");
  Resources::Load<StringVariable>("variables/gold_text")->Value = "12";
  Wait(0.2);
  EXPECT_EQ(label->Text(), "12 on 1");

  // repeat makes four references, one over the limit, so the label must keep its own text.
  const auto crowded = Spawn(R"(
rect: {}
Label: {text: old}
DynamicTextDisplayer: {_variableReferences: [{repeat: 4, value: variables/floor_number}]}
)");
  EXPECT_EQ(crowded->GetComponent<engine::Label>()->Text(), "old");
  EXPECT_TRUE(Logged("There are more than 3 DynamicTextData on Spawned"));
}

TEST_F(ToolboxTest, TheStageCounterCountsLevelsAcrossBuildings) {
  const auto counter = Spawn(R"(
rect: {}
Label:
StageCounter: {_stageText: ., _currentBuildingId: {Value: 2}, _currentFloorId: {Value: 3}}
)")
                           ->GetComponent<Ostrel::UI::StageCounter>();
  counter->StartRoutine(counter->WaitOneFrame());
  RunFrames(2);
  EXPECT_EQ(counter->GetComponent<engine::Label>()->Text(), "LEVEL 13/20");
}

TEST_F(ToolboxTest, SizeKeepsGrowingBeyondTheFarDistance) {
  // The child sits 7.1 units from its parent, the reference for the distance, and its scale of 2
  // is expected to triple.
  const auto object =
      Spawn("children: {Far: {position: [0, 0, 7.1], scale: 2, SizeFromDistance: {_refTransform: ..}}}");
  RunFrames(2);
  EXPECT_THAT(object->GetTransform().GetChild(0).LocalScale(), IsNear(Vec3(6)));
}

TEST_F(ToolboxTest, SmallHelpersKeepTheirEdges) {
  // The range is the block of five that holds the number, as 15 to 19 does for 17. A negative
  // number gets the first block.
  EXPECT_THAT(Glisk::MathUtils::GetModuloRange(-3, 5), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(Glisk::MathUtils::GetModuloRange(17, 5), ElementsAre(15, 16, 17, 18, 19));
  engine::Random::Shared().Seed(1);
  EXPECT_FALSE(Glisk::MathUtils::Chance(0));
  // Both generators start from seed 1, so their next bits agree only if Chance(0) answered without
  // drawing.
  EXPECT_EQ(engine::Random::Shared().NextBits(), engine::Random(1).NextBits());
  clock->SetDate(*engine::ParseDateTime("2030-05-06T01:02:03"));
  // 1 h 2 min 3 s is 3723 s: the timestamp counts milliseconds since midnight and leaves out the
  // date.
  EXPECT_EQ(Glisk::Time::GetTimestamp(), 3'723'000);
}

}  // namespace
