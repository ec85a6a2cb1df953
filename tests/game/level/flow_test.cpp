/*
 * Drives whole runs of the game and checks what a start, a loss, a win and the way home do to
 * pages, saved progress, events and the agent. Many tests place the game with BeginAt, start a
 * run, then walk and tap through the driver or call the controller directly, and read the page,
 * the state or the save. Changed options are followed by a Restart, which elsewhere shows whether
 * progress was really saved. The elevator ride takes time, so waits are set to fall before or
 * after a certain moment of it. Some tests let a bot play several floors by itself.
 */
#include <list>

#include "drive/bot/play.h"
#include "drive/home_bot.h"
#include "drive/interface_report.h"
#include "drive/temporary_folder.h"
#include "drive/touch.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/data/store/data_save.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/characters/guy.h"
#include "game/level/characters/guy_ui_pins.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/mission_controller.h"
#include "game/level/hud/floor_label.h"
#include "game/level/pages/end_game_panel.h"
#include "game/level/presentation/alarm_light.h"
#include "game/level/presentation/audio_manager.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/compound_upgrade_panel.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_state.h"
#include "run_test.h"

namespace {

using namespace Ostrel;
using testing::ElementsAre;

// The start room is added in front, so this floor is a start and an end with no room between them
// to delay the walk.
const std::vector<std::string> kEmptyFloor = {"rooms/end"};

TEST_F(RunTest, TransitionsAnnounceThemselvesRoundTheChangeOfStatusAndUnfittingOnesAreDropped) {
  BeginAt(1, 1);
  using enum GameFlowStatus;
  using testing::Pair;
  std::vector<std::pair<std::string, GameFlowStatus>> heard;
  const std::pair<const char*, engine::Event<>&> events[] = {{"before start", GameFlow::Event::BeforeStartGame()},
                                                             {"start", GameFlow::Event::OnStartGame()},
                                                             {"after start", GameFlow::Event::AfterStartGame()},
                                                             {"before loss", GameFlow::Event::BeforeLooseGame()},
                                                             {"loss", GameFlow::Event::OnLooseGame()},
                                                             {"after loss", GameFlow::Event::AfterLooseGame()},
                                                             {"before win", GameFlow::Event::BeforeWinGame()},
                                                             {"before home", GameFlow::Event::BeforeGoHome()},
                                                             {"home", GameFlow::Event::OnGoHome()}};
  // The handler notes the status at the moment of the event, which is what tells an event before
  // the change from one after it. The name is copied into it because the handler outlives the
  // loop's turn.
  for (const auto& [name, event] : events)
    event.Add([&, name = name] { heard.emplace_back(name, GameFlow::Status()); });

  // Three of the eleven requests fit the status they meet: a start, a loss and one way home. They
  // raise 3 + 3 + 2 events; the others have to raise none, or the exact list below would not
  // match.
  for (const char* request : {"GoHome", "LooseGame", "WinGame", "ResetGame", "StartGame", "StartGame", "LooseGame",
                              "LooseGame", "WinGame", "ResetGame", "GoHome"}) {
    Do(std::string("call MyGameController.") + request);
  }
  EXPECT_THAT(heard, ElementsAre(Pair("before start", Home), Pair("start", Game), Pair("after start", Game),
                                 Pair("before loss", Game), Pair("loss", Loose), Pair("after loss", Loose),
                                 Pair("before home", Loose), Pair("home", Home)));

  Controller()->StartGame();
  heard.clear();
  Controller()->ResetGame();
  // A reset in mid-run passes through a loss on its way home, and raises neither the before nor
  // the after events.
  EXPECT_THAT(heard, ElementsAre(Pair("loss", Loose), Pair("home", Home)));
}

TEST_F(RunTest, AFloorAndItsKeyAreSavedBeforeItsRewardPanelCloses) {
  BeginAt(1, 4, kEmptyFloor);
  StartRun();
  WalkUntil([] { return Agent().GetTransform().Position().z > 8.8f; });
  const int keys = Keys();
  WalkToElevator();
  Wait(2);
  // Restarted with the panel still open: the key and the next floor have to be in the save by
  // then.
  Restart();
  WaitFor(HUD_STATUS::HOME);
  EXPECT_EQ(State("floor"), "5");
  EXPECT_EQ(Keys(), keys + 1);
  EXPECT_TRUE(Shows("5/10"));
}

TEST_F(RunTest, TheElevatorWaitsForThePlayerAndComesHomeWithoutARunEvent) {
  BeginAt(1, 1, kEmptyFloor);
  std::vector<std::string> heard;
  GameFlow::Event::OnGoHome().Add([&] { heard.push_back("home"); });
  Stage()->BeforeClearFloor.Add([&] { heard.push_back(fmt::format("clear {}", Stage()->CurrentFloorIdRef->Value)); });
  Stage()->BeforeFloorSpawn.Add(
      [&](int building, int floor) { heard.push_back(fmt::format("spawn {} {}", building, floor)); });
  const engine::Transform* parent = Agent().GetTransform().Parent();

  StartRun();
  WalkToElevator();
  Wait(10);
  EXPECT_EQ(Page(), HUD_STATUS::ELEVATOR);
  Tap("Panel/Continue");
  Wait(2);
  // The spawn event counts from zero: 0 1 is the second floor of the first building. No home entry
  // may appear, although the status ends as Home.
  EXPECT_THAT(heard, ElementsAre("clear 1", "spawn 0 1"));
  EXPECT_EQ(State("status"), "Home");
  EXPECT_EQ(Agent().GetTransform().Parent(), parent);
  EXPECT_LT(glm::length(Agent().GetTransform().Position()), 0.05f);

  StartRun();
  Wait(0.5);
  EXPECT_TRUE(Shows("FLOOR 2/10"));
  WalkUntil([] { return Agent().GetTransform().Position().z > 3; });
}

TEST_F(RunTest, AFloorIsLostOrPassedButNeverBoth) {
  BeginAt(1, 1, kEmptyFloor);
  StartRun();
  WalkToElevator();
  // The floor is already passed here, so neither the hit that is on its way nor the direct request
  // may turn it into a loss.
  Agent().GetComponent<Guy>()->WillHit(1, Stage()->GetTransform(), 0.1f);
  Controller()->LooseGame();
  Wait(3);
  EXPECT_EQ(Page(), HUD_STATUS::ELEVATOR);
  EXPECT_EQ(drive::Play(*driver, 1).lost, 0);
}

TEST_F(RunTest, ChangingSkinAtAnyMomentOfTheArrivalLeavesAWorkingAgent) {
  BeginAt(1, 1, kEmptyFloor);
  for (const double delay : {0.0, 0.3, 0.6, 1.2}) {
    SCOPED_TRACE(delay);
    // A ride moves on by one floor, so each round is set back to the first before the next delay
    // is tried.
    Stage()->SetCurrentFloorId(0);
    GameFlow::Event::GoHome();
    StartRun();
    WalkToElevator();
    Tap("Panel/Continue");
    WaitFor(HUD_STATUS::HOME);
    // Picks the moment of the arrival at which the skin changes, counted from the home page.
    // Whichever it is, the agent has to end at the origin and be able to walk on from there.
    Wait(delay);
    PlayerSkinner::Instance()->EquipSkin(1);
    Wait(1.5);
    EXPECT_LT(glm::length(Agent().GetTransform().Position()), 0.05f);
    StartRun();
    WalkUntil([] { return Agent().GetTransform().Position().z > 3; });
  }
}

TEST_F(RunTest, ALostFloorComesBackAsItWasAndOffersTheSkipButton) {
  BeginAt(3, 2);
  const auto roomNames = [] {
    std::vector<std::string> names;
    for (const auto& room : Stage()->GetCurrentFloor().rooms) names.push_back(room->Name());
    return names;
  };
  const std::vector<std::string> rooms = roomNames();
  Wait(6);
  const std::string objects = State("objects");

  StartRun();
  EXPECT_FALSE(UIManager::Instance()->skipButton->ActiveSelf());
  Agent().GetComponent<Guy>()->Hit(1, engine::kForward);
  EXPECT_EQ(Page(), HUD_STATUS::LOOSE);
  EXPECT_FALSE(AudioManager::Instance()->playBgm);
  Tap("Lose/Retry");
  Wait(6);
  EXPECT_EQ(roomNames(), rooms);
  EXPECT_NEAR(std::stoi(State("objects")), std::stoi(objects), 10);
  EXPECT_TRUE(AudioManager::Instance()->playBgm);
  StartRun();
  EXPECT_TRUE(UIManager::Instance()->skipButton->ActiveSelf());
}

// A page that opens by itself comes under a thumb that was busy with something else: walking, or merging on the home
// screen. Its button lies where that thumb rests or presses next, so no press that began before the button was in sight
// works it, however long it is held; the first tap once it is in sight does.
TEST_F(RunTest, APressThatBeganBeforeAPageThatOpensByItselfWasShownLeavesItOnShowAndTheNextTapAnswersIt) {
  // Returns a function that is run later, from the table of pages, so it holds copies of floor and
  // until. The finger goes down to walk and is left down: the page has to open under it.
  const auto walkOn = [this](int floor, std::function<void()> until) {
    return [=, this] {
      BeginAt(1, floor, floor == 1 ? kEmptyFloor : std::vector<std::string>{});
      StartRun();
      Do("down 270 720");
      until();
    };
  };
  const auto onHome = [this](std::function<void(CompoundController&)> open) {
    return [=, this] {
      BeginAt(1, 1);
      Tap("Buy/ForGold");
      Wait(0.5);
      // Looked up when the function runs, since the restart before it makes a new game with its
      // own controller.
      open(*CompoundController::Instance());
    };
  };
  const auto advertOpened = [] { return static_cast<bool>(engine::SceneObject::Find("HostAdvert")); };
  // A press counts as answered if an advert opens, the panel goes or the message about too few
  // keys shows. Which one comes depends on the button and on the keys in hand.
  const auto closedOrAdvert = [&](const char* panel) {
    return [=] { return advertOpened() || !engine::SceneObject::Find(panel) || Shows("钥匙不足！"); };
  };
  const struct {
    const char* name;
    std::function<void()> open;  ///< Returns in the frame that the page comes into view; the walk's thumb is down.
    engine::Vec2 thumb;          ///< On its button, once the page has settled.
    std::vector<std::string> buttons;
    std::function<bool()> answered;
  } pages[] = {
      {"lose",
       walkOn(1,
              [&] {
                Wait(0.5);
                Agent().GetComponent<Guy>()->Hit(1, engine::kForward);
              }),
       {270, 730},
       {"Results/Lose/Retry"},
       [] { return Page() == HUD_STATUS::HOME; }},
      {"floor's reward",
       walkOn(1,
              [&] {
                WaitFor(HUD_STATUS::ELEVATOR);
                Wait(1.4);
              }),
       {270, 535},
       {"Results/Elevator/Panel/Advert"},
       advertOpened},
      {"boss",
       walkOn(10, [&] { ASSERT_TRUE(driver->WaitUntil(IsWalkLocked, 30)); }),
       {270, 697},
       {"Boss/Content/Panel/Fight"},
       [] { return !IsWalkLocked(); }},
      {"win",
       walkOn(10,
              [&] {
                Wait(0.3);
                Controller()->WinGame();
                WaitFor(HUD_STATUS::WIN);
              }),
       {270, 657},
       {"Results/Win/Panel/Advert"},
       advertOpened},
      {"new weapon",
       onHome([this](CompoundController& grid) {
         // onHome has bought one weapon already; this second one gives the pair that merges when
         // one is dragged onto the other.
         Tap("Buy/ForGold");
         drive::Drag(*driver, drive::PointOf(*grid.grids[0]), drive::PointOf(*grid.grids[1]));
         ASSERT_TRUE(driver->WaitUntil([&] { return grid.upgradePanel->Owner().ActiveSelf(); }, 2));
       }),
       {270, 640},
       {"Upgrade/Panel/Advert"},
       closedOrAdvert("Upgrade/Panel")},
      {"break offer",
       onHome([](CompoundController& grid) { grid.breakPanel->OpenPanel(*grid.grids[0]); }),
       {270, 602},
       {"Break/Panel/Keys", "Break/Panel/Advert"},
       closedOrAdvert("Break/Panel")},
  };
  // A list does not move its elements as it grows, and it keeps the folders until the game that
  // uses them has stopped.
  std::list<drive::TemporaryFolder> folders;
  // Being a function of its own, it confines a failed ASSERT to one page: that leaves check, and
  // the loop goes on to the next page.
  const auto check = [&](const auto& page) {
    const std::string there = fmt::format("{} {}", page.thumb.x, page.thumb.y);
    // True once a wanted button can be reached at the very point of the thumb. One that lies
    // elsewhere or cannot be reached yet does not count.
    const auto shown = [&] {
      return std::ranges::any_of(drive::ListControls(), [&](const drive::ControlReport& control) {
        return control.reachable && control.rect.Contains(page.thumb) &&
               std::ranges::any_of(page.buttons, [&](const std::string& path) { return control.path.ends_with(path); });
      });
    };
    // Each time on a new install, as the merges change the record.
    const auto afresh = [&] {
      options.dataFolder = folders.emplace_back().Path();
      Restart();
      page.open();
    };
    afresh();
    // The press has to begin before the button is there, otherwise the rest would prove nothing.
    ASSERT_FALSE(shown());
    Do("down " + there);
    ASSERT_TRUE(driver->WaitUntil(shown, 2)) << "its button has not come";
    Wait(0.3);
    Do("up");
    Wait(0.5);
    EXPECT_FALSE(page.answered()) << "the press began before its button was shown";

    afresh();
    ASSERT_TRUE(driver->WaitUntil(shown, 2)) << "its button has not come";
    Do("tap " + there);
    Wait(0.5);
    EXPECT_TRUE(page.answered()) << "tapped as soon as its button was shown";
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    check(page);
  }
  Stop();  // Before the folders go.
}

TEST_F(RunTest, TheBossStopsTheWalkUntilAnsweredAndHisFallOpensTheNextBuilding) {
  BeginAt(1, 10);
  GlobalDate::Instance().showSkipButton = true;
  StartRun();
  EXPECT_FALSE(UIManager::Instance()->skipButton->ActiveSelf());
  WalkUntil(IsWalkLocked);
  Wait(1);
  EXPECT_TRUE(Shows("BOSS"));

  ASSERT_TRUE(drive::PlayRun(*driver));
  EXPECT_EQ(Page(), HUD_STATUS::GAME);
  // Progress moves to building 2, floor 1 at the fall of the boss, while the page is still the one
  // of the run; the win page comes later.
  EXPECT_EQ(State("building") + "/" + State("floor"), "2/1");
  WaitFor(HUD_STATUS::WIN);
  EXPECT_EQ(UIManager::Instance()->GetTjFinishLevel(), 10);

  Tap("Panel/Continue");
  Wait(2);
  EXPECT_EQ(State("page"), "HOME");
  EXPECT_EQ(State("timeScale"), "1");
  EXPECT_FALSE(engine::SceneObject::Find("Rooftop"));
  StartRun();
  Wait(0.5);
  EXPECT_TRUE(Shows("MISSION N°2"));
}

TEST_F(RunTest, OnlyAnAdvertWatchedToItsEndAddsTwoKeysToTheFloorsOne) {
  BeginAt(1, 1, kEmptyFloor);
  StartRun();
  WalkToElevator();
  // Read once the elevator is reached, so the floor's own key is already in the count and the
  // advert adds the other 2 of 3.
  const int keys = Keys();

  Tap("Panel/Advert");
  Tap("Advert/Close");
  Wait(0.2);
  EXPECT_TRUE(Shows("视频广告未播放完！"));
  EXPECT_EQ(Keys(), keys);
  EXPECT_EQ(Page(), HUD_STATUS::ELEVATOR);

  Tap("Panel/Advert");
  WaitFor(HUD_STATUS::HOME);
  EXPECT_EQ(Keys(), keys + 2);
}

TEST_F(RunTest, APanelWithAToggleClaimsTheRewardThatItShows) {
  options.adverts = app::AdvertMode::Off;
  Restart();
  BeginAt(1, 1);
  const auto panel = engine::FindObjectOfType<EndGamePanel>(engine::Inactive::Include);
  panel->tglChoose = panel->Owner().AddComponent<engine::Toggle>();
  StartRun();
  FloorTransitionController::Instance()->StartUpFloorTransition(true);
  Wait(2);

  // Switched on, the panel offers x3 for an advert, and with adverts off the claim ends in a
  // message that none is ready, with the page kept. Switched off, it claims the plain reward and
  // goes home.
  panel->tglChoose->SetIsOn(true);
  EXPECT_EQ(panel->rewardKeyLabel->Text(), "x3");
  panel->DrawReward();
  Wait(0.2);
  EXPECT_TRUE(Shows("广告未准备好！请稍后在试！"));
  EXPECT_EQ(Page(), HUD_STATUS::ELEVATOR);

  panel->tglChoose->SetIsOn(false);
  panel->DrawReward();
  WaitFor(HUD_STATUS::HOME);
}

TEST_F(RunTest, WithoutAdvertsOnlyThePlainRewardIsOffered) {
  options.adverts = app::AdvertMode::Off;
  Restart();
  BeginAt(1, 1, kEmptyFloor);
  StartRun();
  WalkToElevator();
  // Puts the arrival of the button between 1.9 and 2.5 (1.9 + 0.6) seconds after the elevator is
  // reached.
  Wait(1.9);
  EXPECT_FALSE(Shows("Continue"));
  Wait(0.6);
  EXPECT_TRUE(Shows("Continue"));
  EXPECT_FALSE(Shows("Get 3 keys"));
}

TEST_F(RunTest, TheHomePageEndsAWeaponTrial) {
  BeginAt(1, 1);
  const auto record = GameDataManager::Instance();
  record->SetHightLevel(7);
  GlobalDate::Instance().tryWeapon = true;
  // 8 lies above the highest level of 7, so it stands for a weapon on trial; the way home has to
  // bring it back down to 7.
  record->SetUseWeapon(8);
  StartRun();
  Controller()->ResetGame();
  EXPECT_FALSE(GlobalDate::Instance().tryWeapon);
  EXPECT_EQ(record->GetUseWeapon(), 7);
}

TEST_F(RunTest, AMissionsGoldGrowsWithTheBuildingAndIsTheSameAtEveryRun) {
  BeginAt(1, 1);
  const auto missions = engine::FindObjectOfType<MissionController>();
  // The five missions get the same base of 40, so the expected sum does not depend on which of
  // them is chosen.
  for (const char* name : {"money", "vault", "plans", "rescue", "blackout"}) {
    engine::Resources::Load<MissionOrderData>(std::string("missions/") + name)->gold = 40;
  }
  for (const auto& [building, bonus] : {std::pair{1, 0}, {10, 16}, {100, 110}, {1000, 200}}) {
    // Repeats the controller's draws in their order: first Range(0, 5), then the one for the extra
    // gold. Leaving out the first would shift the second. Building 10 gives 40 + 16 plus that
    // second draw.
    engine::Random twin(building);
    twin.Range(0, 5);
    Stage()->SetBuildingReached(building - 1);
    missions->OnStartGame();
    EXPECT_EQ(missions->CurrentMission->gold, 40 + bonus + twin.Range(0, building)) << building;
  }
}

TEST_F(GameTest, ANewPlayerFinishesTheTutorialAndABuildingByTouchesAlone) {
  EXPECT_EQ(Do("play 10")["passed"].AsInt(), 10);
  // The state below is read after a restart, so it comes from the save. Ten floors make up the
  // first building, hence building 2, floor 1.
  Restart();
  Wait(4);
  const engine::Node state = Do("state");
  EXPECT_EQ(state["building"].AsInt(), 2);
  EXPECT_EQ(state["floor"].AsInt(), 1);
  EXPECT_EQ(state["guide"].AsInt(), 7);
  EXPECT_GT(state["highestWeapon"].AsInt(), 2);
}

TEST_F(GameTest, ABotThatTakesTheOffersWatchesEachAdvertToItsEndOnlyWhenThereAreAny) {
  // Each from a new install on the same day.
  const auto play = [this, date = options.date, folder = options.dataFolder](app::AdvertMode adverts,
                                                                             std::string_view command) {
    // Goes away at the end of the call, which is why the game is stopped first and the option is
    // set back to the lasting folder.
    const drive::TemporaryFolder install;
    options.dataFolder = install.Path();
    options.date = date;
    options.adverts = adverts;
    Restart();
    const engine::Node report = Do(command);
    EXPECT_EQ(report["passed"].AsInt(), 4) << command;
    const auto outcome = std::pair(report["adverts"].AsInt(), Do("state")["keys"].AsInt());
    Stop();
    options.dataFolder = folder;
    return outcome;
  };
  const auto [plainAdverts, plainKeys] = play(app::AdvertMode::Rewarded, "play 4");
  EXPECT_EQ(plainAdverts, 0);
  const auto [adverts, keys] = play(app::AdvertMode::Rewarded, "play 4 adverts");
  EXPECT_GT(adverts, 0);
  EXPECT_GT(keys, plainKeys);
  EXPECT_EQ(play(app::AdvertMode::Off, "play 4 adverts"), std::pair(0, plainKeys));
  Restart();
  for (const char* wrong : {"play 1 adverts adverts", "play 1 boldly", "play 1 reckless reckless"})
    EXPECT_FALSE(driver->Execute(wrong)["ok"].AsBool()) << wrong;
}

TEST_F(RunTest, ALossHidesTheWalkingTipsAndOnlyPastTheTutorialOpensTheNativeAdvert) {
  SaveGuideState(GUIDE_STATE::FIVE);
  StartRun();
  ASSERT_TRUE(engine::SceneObject::Find("Walking/Hold"));
  Controller()->LooseGame();
  EXPECT_FALSE(engine::SceneObject::Find("Walking/Hold"));
  // The same loss is tried on both sides of the tutorial's end: at FIVE the advert stays shut, at
  // END it opens.
  EXPECT_FALSE(Do("get NativeAdManger.isOpenYs")["value"].AsBool());

  Controller()->GoHome();
  SaveGuideState(GUIDE_STATE::END);
  Controller()->StartGame();
  Controller()->LooseGame();
  EXPECT_TRUE(Do("get NativeAdManger.isOpenYs")["value"].AsBool());
}

TEST_F(RunTest, NoRequestToGoHomeTakesTheFloorFromUnderARidingAgent) {
  BeginAt(1, 1, kEmptyFloor);
  StartRun();
  WalkToElevator();
  Wait(1.1);
  // The request comes during the ride and has to be dropped: the Continue button still has to
  // work, lead to floor 2 and leave ground to walk on.
  Controller()->GoHome();
  Tap("Panel/Continue");
  Wait(2);
  EXPECT_EQ(State("floor"), "2");
  StartRun();
  WalkUntil([] { return Agent().GetTransform().Position().z > 3; });
}

TEST_F(RunTest, TheBossAnnouncementGoesWithItsRun) {
  BeginAt(1, 10);
  StartRun();
  WalkUntil(IsWalkLocked);
  Wait(1);
  ASSERT_TRUE(Shows("BOSS"));
  Controller()->LooseGame();
  Wait(1);
  EXPECT_FALSE(Shows("BOSS"));
  EXPECT_TRUE(IsWalkLocked());
}

TEST_F(RunTest, TheHudMarksTheFloorsAndTheAlarmLastsFromALossToTheNextFloor) {
  BeginAt(1, 4);
  StartRun();
  Wait(1);
  const auto labels = engine::FindObjectsOfType<FloorLabel>();
  std::string row;
  // The state's number picks the sign: 0 is -, 1 is o and 2 is x. On floor 4 that gives three x,
  // one o and six -, which needs the labels in floor order.
  for (const auto& label : labels) row += "-ox"[static_cast<int>(label->State())];
  EXPECT_EQ(row, "xxxo------");
  EXPECT_NEAR(engine::FindObjectOfType<GuyUiPins>()->GetTransform().Position().y,
              labels.at(3)->GetTransform().Position().y, 0.5);

  const auto alarm = engine::FindObjectOfType<AlarmLight>()->GetComponent<engine::Animator>();
  Controller()->LooseGame();
  EXPECT_TRUE(alarm->GetBool("Alarm"));
  Controller()->GoHome();
  EXPECT_FALSE(alarm->GetBool("Alarm"));
}

TEST_F(RunTest, AStartCountsOneFloorTravelledAndSoDoesEveryHomePage) {
  using Corvana::Services::CustomUserData::DataSave;
  BeginAt(1, 1);
  Wait(1);
  EXPECT_EQ(DataSave::Get<int>("stageTraveled"), 1);
  StartRun();
  Controller()->ResetGame();
  EXPECT_EQ(DataSave::Get<int>("stageTraveled"), 2);
}

}  // namespace
