/*
 * Starts the game at each stage of the tutorial and checks that it resumes there, reports its
 * statistics, shows the right controls and can be played on to the first run. Begin launches with
 * the record and step of a Saved value; Step reads the step back, and PlayUntil hands the play to
 * the bot until a condition holds. Relaunches, an overwritten preferences file and steps that
 * contradict the record stand for what can happen between sessions. StepAtWakeTest leaves the full
 * game out and wakes the home panel and the run controller in either order.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drive/home_bot.h"
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/file_store.h"
#include "framework/data/store/data_save.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/run_types.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/progression_types.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/save_format.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/collectible_guide.h"
#include "game/progression/tutorial/guide_manager.h"
#include "support/engine_test.h"
#include "support/home_test.h"

namespace {

using enum GUIDE_STATE;

class TutorialTest : public HomeTest {
 protected:
  static bool RunHasStarted() { return Ostrel::GameFlow::Status() == GameFlowStatus::Game; }

  /// Lets the bot play until `done`; false when three minutes are not enough.
  bool PlayUntil(const std::function<bool()>& done) {
    const double deadline = engine::Time::Now() + 180;
    while (!done() && engine::Time::Now() < deadline) drive::PlayHome(*driver);
    // The condition is asked again after the loop, which may have ended on either half of its
    // test, so it must have no side effects. A failure is recorded here but does not end the test;
    // callers that cannot go on wrap the call in ASSERT_TRUE.
    if (!done()) ADD_FAILURE() << "stuck at " << engine::WriteJson(Do("state"));
    return done();
  }
};

TEST_F(TutorialTest, ANewPlayerGoesFromTheLoadingScreenToTheEndOfTheFirstFloor) {
  for (const app::HostKind host : {app::HostKind::None, app::HostKind::Substitute}) {
    options.scene = "";
    options.host = host;
    Begin({.step = NONE});
    EXPECT_TRUE(Shows("0%"));
    Wait(2.35);
    EXPECT_TRUE(Shows("97%") || Shows("96%") || Shows("95%"));
    Wait(0.2);
    ASSERT_TRUE(PlayUntil(RunHasStarted));
    EXPECT_EQ(Step(), SIX);
    EXPECT_GE(Record().GetHightLevel(), 4);
    Do("play 1");
    Wait(1);
    EXPECT_EQ(Step(), END);
    EXPECT_TRUE(CanTap("PauseButton"));
    EXPECT_LT(engine::Time::Now(), 180);
    driver->Pause(60);
  }
  // Checked after the loop, when the substitute host was the last to run. Step 1 and moment 0 give
  // {"P_1":"0"}, and all fourteen combinations must have been sent exactly once.
  for (int step = 1; step <= 7; ++step) {
    for (const char* moment : {"0", "1"})
      EXPECT_EQ(HostCalls(fmt::format(R"({{"P_{}":"{}"}})", step, moment)), 1) << static_cast<int>(step);
  }
}

TEST_F(TutorialTest, ARestartAtEachStepStillLeadsToTheFirstRun) {
  Begin({.step = NONE});
  for (const GUIDE_STATE step : {NONE, ONE, TWO, THREE, FOUR, FIVE, SIX}) {
    ASSERT_TRUE(PlayUntil([step] { return Step() >= step; }));
    Relaunch();
    // Two steps do not come back as they were: THREE returns as FOUR and SIX as END. When the loop
    // then reaches FOUR, the condition already holds and the bot plays nothing before the restart.
    EXPECT_EQ(Step(), step == THREE ? FOUR : step == SIX ? END : step) << static_cast<int>(step);
  }
  EXPECT_TRUE(PlayUntil(RunHasStarted));
}

TEST_F(TutorialTest, ALaunchResumesEachSavedStepWithItsStatisticsAndTheControlsOfItsStep) {
  struct Row {
    Saved saved;
    GUIDE_STATE resumed;
    std::vector<std::string> reported;  ///< The tutorial's statistics of the launch, in either form.
    const char* hint;
    bool counters, side, start, pause;  ///< Gold and keys; Gear, Shop and the boost; the start button; the pause.
  };
  const Row rows[] = {
      {{.step = NONE}, NONE, {R"({"P_1":"0"})"}, "WELCOME, AGENT", false, false, false, false},
      {{.step = ONE}, ONE, {R"({"P_2":"0"})"}, "THE ARMOURY", false, false, false, false},
      {{.step = TWO, .tiles = {1}}, TWO, {R"(("P_4", "0"))"}, "Buy a second pistol.", true, false, false, false},
      // The boost is passed by without its end, and the backpack step goes on as a launch in it would.
      {{.step = THREE, .highest = 4, .tiles = {4}},
       FOUR,
       {R"({"P_5":"0"})"},
       "Your weapons and outfits are in here.",
       true,
       true,
       false,
       false},
      {{.step = FOUR, .highest = 4, .tiles = {4}},
       FOUR,
       {},
       "Your weapons and outfits are in here.",
       true,
       true,
       false,
       false},
      {{.step = FIVE, .highest = 4, .tiles = {4}},
       FIVE,
       {},
       "You are ready. Take the first floor!",
       true,
       true,
       true,
       false},
      // The first floor had begun: the tutorial counts as passed, without the end of that step.
      {{.step = SIX, .highest = 4, .tiles = {4}}, END, {}, nullptr, true, true, true, true},
      {{.step = END, .highest = 4, .tiles = {4}}, END, {}, nullptr, true, true, true, true},
  };
  // Asks whether a control is listed at all, by the end of its path, while CanTap asks whether a
  // touch would reach it.
  const auto shown = [](std::string_view control) {
    return std::ranges::any_of(drive::ListControls(), [&](const auto& seen) { return seen.path.ends_with(control); });
  };
  for (const Row& row : rows) {
    Begin(row.saved);
    const int saved = static_cast<int>(row.saved.step);
    EXPECT_EQ(Step(), row.resumed) << saved;
    // Goes through 28 texts: seven events, two moments, two forms. Each is compared with its count
    // in the row, so an unexpected report fails just as a missing one does; for a row with one
    // entry the other 27 must be absent.
    for (int event = 1; event <= 7; ++event) {
      for (const char* moment : {"0", "1"}) {
        for (const std::string& text :
             {fmt::format(R"({{"P_{}":"{}"}})", event, moment), fmt::format(R"(("P_{}", "{}"))", event, moment)}) {
          EXPECT_EQ(HostCalls(text), std::ranges::count(row.reported, text)) << saved << " " << text;
        }
      }
    }
    if (row.hint) {
      EXPECT_TRUE(Shows(row.hint)) << saved;
    }
    EXPECT_EQ(Shows("x1"), row.counters) << saved;
    // Together with the next line this demands all three controls or none. With the shop alone on
    // screen the first gives false and the second true, so one of them fails whatever the row
    // says.
    EXPECT_EQ(shown("ShopButton") && shown("GearButton") && shown("Board/Boost"), row.side) << saved;
    EXPECT_EQ(shown("ShopButton") || shown("GearButton") || shown("Board/Boost"), row.side) << saved;
    EXPECT_EQ(shown("Home/Start"), row.start) << saved;
    EXPECT_EQ(shown("PauseButton"), row.pause) << saved;
    driver->Pause(60);
  }
}

TEST_F(TutorialTest, PreferencesSetAsideLeaveTheTutorialWhereTheRecordShowsThePlayerWas) {
  struct Case {
    Saved record;
    GUIDE_STATE step;
    const char* hint;
  };
  const Case cases[] = {
      {{.highest = 10, .tiles = {10, 9, 7, 5, 4, 3, 6}, .keys = 29, .gold = "50k"}, END, nullptr},
      // The first merge ends the lessons before the boost, which a launch passes by.
      {{.highest = 3, .tiles = {3, 2}, .keys = 2}, FOUR, nullptr},
      {{.highest = 1, .tiles = {1}}, NONE, "WELCOME, AGENT"},
  };
  for (const auto& [record, step, hint] : cases) {
    Begin(record);
    // The game is stopped before its file is overwritten, so the damage is met by the next launch
    // and not written over by the running one.
    Stop();
    engine::ReplaceFile(options.dataFolder / "preferences.db", "scribbled over");
    Relaunch();
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "preferences.db.damaged"));
    EXPECT_EQ(Step(), step) << record.highest;
    EXPECT_EQ(Shows("WELCOME, AGENT"), step == NONE) << record.highest;
    if (hint) {
      EXPECT_TRUE(Shows(hint)) << record.highest;
    }
    if (step == END) {
      for (const char* control : {"Home/Start", "GearButton", "ShopButton", "PauseButton"})
        EXPECT_TRUE(CanTap(control)) << control;
      Tap("Home/Start");
      EXPECT_TRUE(RunHasStarted());
      EXPECT_FALSE(Shows("Hold anywhere to walk. You aim and fire by yourself."));
    } else {
      // What is left of the tutorial still leads to its first floor.
      ASSERT_TRUE(PlayUntil(RunHasStarted)) << record.highest;
      EXPECT_TRUE(Shows("Hold anywhere to walk. You aim and fire by yourself.")) << record.highest;
    }
    driver->Pause(60);
  }
}

TEST_F(TutorialTest, AStepSavedAsAnotherKindOfValueIsTakenFromTheRecord) {
  for (const auto& [record, step] : {std::pair<Saved, GUIDE_STATE>{{.step = SIX, .highest = 8, .tiles = {8}}, END},
                                     {{.step = FOUR, .highest = 3, .tiles = {3}}, FOUR}}) {
    Begin(record);
    // The step is normally a number. A text under the same key cannot be read as one, so the
    // launch falls back on the record: highest 8 gives END, 3 gives FOUR.
    Corvana::Services::CustomUserData::DataSave::Set("Guide", std::string("four"));
    Relaunch();
    EXPECT_EQ(Step(), step) << record.highest;
    EXPECT_FALSE(Shows("WELCOME, AGENT")) << record.highest;
    ASSERT_TRUE(PlayUntil(RunHasStarted)) << record.highest;
    driver->Pause(60);
  }
}

TEST_F(TutorialTest, AStepThatDoesNotFitTheRecordIsNoDeadEnd) {
  // Combinations that ordinary play would hardly leave, such as step TWO with no pistol on the
  // board, or with no gold for the second one, and a negative step.
  const Saved misfits[] = {
      {.step = ONE, .highest = 9, .tiles = {9}, .keys = 0, .gold = "1m"},
      {.step = ONE, .highest = 2, .tiles = {2}, .boosts = 2},
      {.step = TWO},
      {.step = TWO, .tiles = {0, 1}},
      {.step = TWO, .tiles = {1}, .gold = "0"},
      {.step = THREE, .highest = 4, .tiles = {4}},
      {.step = FOUR, .highest = 3, .gold = "590"},
      {.step = GUIDE_STATE{-3}},
  };
  // Taken by reference, because the address minus the start of the array gives the case's number
  // in the message; a copy would break that.
  for (const Saved& saved : misfits) {
    Begin(saved);
    EXPECT_TRUE(PlayUntil(RunHasStarted)) << "case " << &saved - misfits;
    driver->Pause(60);
  }
}

TEST_F(TutorialTest, TheMaskLeavesOnlyItsTargetWithinReach) {
  Begin({.step = FIVE, .highest = 4, .tiles = {1, 1}});
  EXPECT_FALSE(CanTap("Buy/ForGold") || CanTap("ShopButton"));
  Merge(1, 2);
  EXPECT_EQ(Grid().TileCount(), 2);
  Tap("Home/Start");
  EXPECT_FALSE(GuideManager::inst()->isShowing());

  EXPECT_TRUE(Shows("Hold anywhere to walk. You aim and fire by yourself."));
  drive::Tap(*driver, {270, 480});
  EXPECT_TRUE(Shows("Let go to stop."));
}

TEST_F(TutorialTest, AFailedFirstPurchaseCanBeTriedAgain) {
  Begin({.step = TWO, .tiles = {1}, .gold = "0"});
  Tap("Buy/ForGold");
  EXPECT_TRUE(Shows("相同等级武器可合成升级"));
  EXPECT_TRUE(CanTap("Buy/ForGold"));
}

TEST_F(TutorialTest, AnUpgradePanelThatOpensUnderAHintCanBeClosed) {
  Begin({.step = TWO, .tiles = {1, 1}});
  // The two pistols of level 1 merge into a 2, which ends step TWO. The merge takes time, hence
  // the wait of up to a second.
  DragTile(1, Slot(2));
  ASSERT_TRUE(driver->WaitUntil([] { return Step() == THREE; }, 1));
  Tap("Buy/ForGold");
  Wait(2.2);
  EXPECT_TRUE(GuideManager::inst()->isShowing());
  Tap("Upgrade/Panel/Continue");
  Tap("Board/Boost");
  EXPECT_EQ(Step(), FOUR);
}

TEST_F(TutorialTest, TheBackpackHintClosesTheShopThatWouldCoverIt) {
  Begin({.step = FOUR, .highest = 3, .tiles = {3}});
  // The boost merges the bought 3 with the one on the board, which opens the upgrade panel. No tap
  // here closes the shop, so the gear button can be reached only if the hint has done it.
  for (const char* control : {"Board/Boost", "ShopButton", "WeaponLvl3/ForGold"}) Tap(control);
  Wait(2.2);
  Tap("Upgrade/Panel/Continue");
  EXPECT_TRUE(CanTap("GearButton"));
}

TEST_F(TutorialTest, TheBackpackCanBeClosedBeforeItIsSwipedAndItsHintThenComesBack) {
  Begin({.step = FOUR, .highest = 4, .tiles = {4}});
  Tap("GearButton");
  EXPECT_FALSE(CanTap("Buy/ForGold"));
  Tap("Backpack/Panel/Close");
  EXPECT_FALSE(UIManager::Instance()->pcaksackPanel->Owner().ActiveSelf());
  // Closing without a swipe keeps the step, so the hint and its mask must return; it is the drag
  // below that moves on to FIVE.
  EXPECT_EQ(Step(), FOUR);
  EXPECT_TRUE(Shows("Your weapons and outfits are in here."));
  EXPECT_FALSE(CanTap("Buy/ForGold") || CanTap("Backpack/Panel/Close"));

  Tap("GearButton");
  const engine::Vec2 carousel = At("Backpack/Panel/Weapons");
  drive::Drag(*driver, carousel, carousel - engine::Vec2(90, 0));
  EXPECT_EQ(Step(), FIVE);
  Wait(0.2);  // The carousel holds the panel's buttons until it has snapped to a card.
  Tap("Backpack/Panel/Close");
  EXPECT_TRUE(CanTap("Home/Start"));
}

TEST_F(TutorialTest, TheLastSourceOfGoldCannotBeSoldBeforeTheStartButtonShows) {
  Begin({.step = FOUR, .highest = 2, .tiles = {1, 2}});
  for (const int slot : {1, 2}) DragTile(slot, At("DropZones/Bin"));
  // The 1 goes first and is sold. The 2 is then the last tile, with the start button still hidden
  // at this step, so the bin refuses it.
  EXPECT_THAT(Tiles(), testing::ElementsAre(0, 2, 0));
}

TEST_F(TutorialTest, RandomTouchesNeverLeaveItStuck) {
  for (options.seed = 1; options.seed <= 4; ++options.seed) {
    Begin({.step = NONE});
    while (Step() < SIX) {
      const GUIDE_STATE step = Step();
      Do("monkey 6");
      // Every round must gain a step or the assertion leaves the test, so the outer loop cannot go
      // on forever.
      ASSERT_TRUE(PlayUntil([step] { return Step() > step || Step() >= SIX; })) << "seed " << options.seed;
    }
  }
}

TEST_F(TutorialTest, ATriggerOnTheFirstFloorRewritesTheWalkingTipAndIsGoneAfterwards) {
  Begin({.step = FIVE, .highest = 4, .tiles = {4}});
  Tap("Home/Start");
  // The finger stays down, so the player keeps walking while WaitUntil lets up to 10 seconds pass.
  drive::Down(*driver, {270, 480});
  EXPECT_TRUE(driver->WaitUntil([] { return Shows("注意避开敌人的射击区域"); }, 10));

  Relaunch();
  EXPECT_FALSE(engine::FindObjectOfType<CollectibleGuide>());
}

TEST_F(TutorialTest, TheDirectSettersSaveTheirStepsAndReportWithPlainEvents) {
  Begin({.step = ONE});
  for (const auto& [setter, step] : {std::pair{"StartGuideTwo", TWO},
                                     {"StartGuideThree", THREE},
                                     {"StartGuideFour", FOUR},
                                     {"StartGuidFive", FIVE},
                                     {"StartGuidSix", SIX}}) {
    Do(fmt::format("call GuidePanel.{}", setter));
    EXPECT_EQ(Step(), step);
    // For TWO the left side is false whatever the guide does, and so is the right, which leaves
    // that step unchecked. THREE and FOUR must show the guide, FIVE and SIX must not.
    EXPECT_EQ(step != TWO && GuideManager::inst()->isShowing(), step == THREE || step == FOUR) << setter;
  }
  // The weapon of level 1 comes from the setters, as Begin was given no tiles.
  EXPECT_THAT(Tiles(), testing::ElementsAre(1, 0));
  for (int event = 3; event <= 6; ++event) {
    for (const char* moment : {"0", "1"})
      EXPECT_EQ(HostCalls(fmt::format(R"(("P_{}", "{}"))", event, moment)), 1) << event;
  }
}

/// The home panel and the controller that loads the record, in a scene of their own, so that either may wake first.
class StepAtWakeTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    game::AddRunTypes(setup.types);
    game::AddProgressionTypes(setup.types);
  }

  engine::Ref<engine::SceneObject> SpawnHomePanel() {
    return Spawn(R"(
MainPanel: {btnStart: Start, obj_cg: Strip, obj_pause: Pause, obj_qd: Start, obj_store: Side, obj_double: Boost,
            obj_money: Gold, obj_key: Keys}
children: {Start: {rect: {}, Button: {}}, Strip: {}, Pause: {}, Side: {}, Boost: {}, Gold: {}, Keys: {}}
)");
  }
};

TEST_F(StepAtWakeTest, TheHomePanelShowsTheStepThatTheRecordLeavesWhicheverWakesFirst) {
  // Preferences without a step, beside a record that has gone further than the tutorial can take a player.
  for (const bool panelFirst : {true, false}) {
    Restart();
    // Record and step are stored before anything is spawned, because either component may read
    // them as it wakes.
    engine::FileStore::Replace(GameDataManager::SaveFileName,
                               SaveFormat::Encode({std::nullopt, PlayerData{.curWeapon = 9, .hightWeapon = 9}}));
    Corvana::Services::CustomUserData::DataSave::Set("Guide", 0);
    engine::Ref<engine::SceneObject> panel;
    // The order of these two is all that differs between the passes, so a panel that settled on
    // the step before the record was loaded would fail the first one.
    if (panelFirst) panel = SpawnHomePanel();
    Make<Ostrel::MyGameController>("Game");
    if (!panelFirst) panel = SpawnHomePanel();

    EXPECT_EQ(SavedGuideState(), END) << panelFirst;
    EXPECT_EQ(GameDataManager::Instance()->GetHightLevel(), 9) << panelFirst;
    for (const char* widget : {"Pause", "Start", "Side", "Gold"})
      EXPECT_TRUE(panel->GetTransform().Find(widget)->Owner().ActiveSelf()) << widget << " " << panelFirst;
  }
}

}  // namespace
