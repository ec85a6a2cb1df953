/*
 * Lets a bot play the real game and compares the analytics events that a recording provider
 * receives. The tests clear the recording before the part they look at, play, and then check the
 * order of the events and their parameters. The long test carries one player through a loss, a
 * restart, a repeated floor and the end of a building, so the counters it expects depend on all
 * steps before.
 */
#include "drive/bot/play.h"
#include "drive/home_bot.h"
#include "game/level/flow/my_game_controller.h"
#include "services/ab_testing/ab_testing.h"
#include "support/game_test.h"
#include "support/recording_provider.h"

namespace {

using Corvana::VKT::ABTesting::ABTesting;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AnalyticsControllerTest : public GameTest {
 protected:
  AnalyticsControllerTest() { options.scene = "game"; }

  void Configure(engine::EngineSetup& setup) override { setup.types.Add<FullRouteProvider>(); }

  static Recording& Received() { return FullRouteProvider::Received(); }

  template <class T>
  static T Parameter(const RecordedEvent& event, const char* key) {
    // Throws if the parameter is absent or has another type, so a read also checks the type that
    // was sent.
    return std::get<T>(event.parameters.at(key));
  }

  /// The events in order, each menu that opens by its name; closings are left out.
  static std::vector<std::string> Story() {
    std::vector<std::string> story;
    for (const RecordedEvent& event : Received().events) {
      if (event.name != "close menu")
        story.push_back(event.name == "open menu" ? Parameter<std::string>(event, "name") : event.name);
    }
    return story;
  }

  std::string Page() { return Do("state")["page"].AsText(); }

  /// Does what the home page asks for, and starts the run.
  void LeaveHome() {
    Wait(1);
    // The step limit keeps a stuck home page from hanging the test.
    for (int step = 0; step < 1000 && Page() == "HOME"; ++step) drive::PlayHome(*driver);
    // A failed ASSERT leaves only this method, and the calling test goes on.
    ASSERT_EQ(Page(), "GAME");
  }
};

TEST_F(AnalyticsControllerTest, ALostFloorAPassedFloorAndAWonBuildingAreReportedAcrossARestart) {
  // The first floors cannot be lost, so the agent runs blindly until one can.
  int level = 1;
  for (;; ++level) {
    ASSERT_LT(level, 9) << "no floor was lost";
    LeaveHome();
    // Clears on each round, so after the break the record holds only the run that was lost.
    Received().events.clear();
    if (!drive::PlayRun(*driver, /*reckless=*/true)) break;
    drive::Play(*driver, 0);
  }
  Wait(3);
  EXPECT_THAT(Story(),
              ElementsAre("play skin", "start game", "LOOSE", "end game", "game score", "game attempt", "game time"));
  // Each earlier floor was played once, so the run on floor n is also the n-th: a loss on floor 4
  // has level 4 and occurence 4.
  const RecordedEvent loss = Received().Named("end game").at(0);
  EXPECT_THAT(loss.ParametersText(), HasSubstr("completion=0, death item='fail'"));
  EXPECT_THAT(
      loss.ParametersText(),
      HasSubstr(fmt::format("level={0}, menu='LOOSE', mode='Classic', occurence={0}, score=0, status='FAIL'", level)));
  EXPECT_GE(Parameter<int>(loss, "finger down count"), 1);
  EXPECT_NE(Parameter<std::string>(loss, "death pattern"), "");

  Restart();
  LeaveHome();
  Wait(2);
  EXPECT_EQ(Received().Named("session count").at(0).value, 2);
  // The recording begins anew with the restart; otherwise the "start game" of the lost run would
  // still be in it.
  EXPECT_THAT(Story(), Not(Contains("start game"))) << "the agent has not walked yet";

  Received().events.clear();
  ASSERT_EQ(drive::Play(*driver, 1).lost, 0);
  EXPECT_THAT(Story(), ElementsAre("play skin", "start game", "end game", "game score", "game attempt", "game reached",
                                   "game time", "HOME"));
  // The same floor is played again, so for a loss on floor 4 this is attempt 2, level 4 and
  // occurence 5.
  EXPECT_THAT(Received().Named("start game").at(0).ParametersText(),
              HasSubstr(fmt::format("attempt=2, level={}, menu='GAME', mode='Classic', occurence={}, retry=0", level,
                                    level + 1)));
  // The two spaces before the last `=0` belong to the recorded text and must stay in the
  // expectation.
  EXPECT_THAT(Received().Named("end game").at(0).ParametersText(),
              HasSubstr("completion=100, death item='', death pattern='', finger down count=0, finger up count  =0"));

  // Floor `level` has just been passed, so this plays up to floor 9: with level 4 it is five
  // floors, 5 to 9. The next run is then floor 10, whose win adds "WIN" to the story.
  drive::Play(*driver, 9 - level);
  LeaveHome();
  Received().events.clear();
  ASSERT_EQ(drive::Play(*driver, 1).lost, 0);
  EXPECT_THAT(Story(), ElementsAre("play skin", "start game", "end game", "game score", "game attempt", "game reached",
                                   "game time", "WIN", "HOME"));
  const RecordedEvent win = Received().Named("end game").at(0);
  EXPECT_EQ(Parameter<int>(win, "level"), 10);
  EXPECT_EQ(Parameter<std::string>(win, "status"), "COMPLETE");
  EXPECT_GT(Parameter<float>(win, "total hold duration"), 0);

  Received().events.clear();
  drive::Play(*driver, 1);
  // After the won building the level count goes on at 11 and does not start again at 1.
  EXPECT_EQ(Parameter<int>(Received().Named("start game").at(0), "level"), 11);
}

TEST_F(AnalyticsControllerTest, ALossBeforeTheFirstStepStillEndsTheRun) {
  LeaveHome();
  // Ends the run before the agent has walked; "start game" is sent only with the first step, but
  // "end game" must not depend on it.
  Ostrel::MyGameController::Instance()->LooseGame();
  Wait(3);
  EXPECT_EQ(Page(), "LOOSE");
  EXPECT_THAT(Story(), testing::AllOf(Contains("end game"), Not(Contains("start game"))));
}

TEST_F(AnalyticsControllerTest, TheGameIsPlayableInEitherGroupOfBothTests) {
  // The groups change in pairs, so two rounds cover both groups of each test but not all four
  // combinations.
  for (const auto& [fog, upgrade] : {std::pair{"Fog enable", "WithRewarded"}, {"Fog disable", "WithoutRewarded"}}) {
    ASSERT_TRUE(ABTesting::Instance()->SetMyGroup("FoW", fog));
    ASSERT_TRUE(ABTesting::Instance()->SetMyGroup("UpgradeRequirement", upgrade));
    // The groups are set before the restart and must survive it, which the last check in the loop
    // confirms for one of the tests.
    Restart();
    EXPECT_EQ(drive::Play(*driver, 2).passed, 2) << fog;
    EXPECT_EQ(ABTesting::Instance()->GetGroup("FoW"), fog);
  }
}

}  // namespace
