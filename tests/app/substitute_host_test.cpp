/*
 * Plays the game against the host that stands in for the phone, and checks adverts, pages, popups
 * and recorded calls through the controls a player would tap. Tap and Texts run frames of their
 * own before they look, so they use up time that the timed tests must count. Options take effect
 * at a start, which is why tests that change them call Restart. The later tests drive the
 * demonstration scenes and the staff console in the same way.
 */
#include "app/host/substitute_host.h"

#include "bridge/adverts/ad_manager.h"
#include "bridge/core/core_manager.h"
#include "bridge/social/social_manager.h"
#include "bridge/statistics/tj_manager.h"
#include "drive/controls.h"
#include "drive/interface_report.h"
#include "engine/console/console.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "framework/core/log/console_tag_enabler_object.h"
#include "framework/core/log/harbek_log.h"
#include "services/rating/native_popups.h"
#include "services/renderer_3d/renderer_3d_controller.h"
#include "support/game_test.h"

namespace {

using namespace Zeph;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Starts in a demonstration scene, which is quick to load.
class DemoSceneTest : public GameTest {
 protected:
  DemoSceneTest() { options.scene = "EventDemoScene"; }

  /// Taps the reachable control whose path ends so; false when there is none.
  bool Tap(std::string_view pathEnd) {
    // Frames run on both sides of the tap: before it, so that a control just made can be found,
    // and after it, so that its effect is there when the caller looks.
    Wait(0.1);
    if (!drive::TapControl(*driver, pathEnd)) return false;
    Wait(0.1);
    return true;
  }

  std::vector<std::string> Texts() {
    Wait(0.4);
    return drive::ListTexts();
  }
};

class SubstituteHostTest : public DemoSceneTest {
 protected:
  void Watch(const char* advert) {
    // Results are kept in the order they come, so a test can also see that none has come yet, or
    // that one came twice.
    ADManager::Instance()->OpenAd(advert, [this](bool completed) { outcomes.push_back(completed); });
  }

  std::vector<bool> outcomes;
};

TEST_F(SubstituteHostTest, ARewardedAdvertCoversTheGameForThreeRealSecondsAndThenPays) {
  // Game time stands still from here, so an advert that counted it would never end.
  engine::Time::SetScale(0);
  Watch("box_mfzs");
  EXPECT_THAT(Texts(), Contains("STAND-IN ADVERT"));
  EXPECT_FALSE(Tap("Rows/Show"));
  // Texts took 0.4 seconds and the failed Tap 0.1, so this wait ends at 2.9, just short of three.
  // The 0.2 that follows brings it to 3.1.
  Wait(2.4);
  EXPECT_THAT(outcomes, IsEmpty());
  Wait(0.2);
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_TRUE(Tap("Rows/Show"));
}

TEST_F(SubstituteHostTest, ClosingAnAdvertEarlyPaysNothingAndTheGameNeverHearsTheBackKey) {
  Watch("box_mfzs");
  ASSERT_TRUE(Tap("HostAdvert/Close"));
  Watch("box_mfzs");
  engine::Input::KeyDown(engine::Key::Back);
  driver->RunFrame();
  // The host has used the key to close the advert, and the game must not see it as a press of its
  // own.
  EXPECT_FALSE(engine::Input::WasPressed(engine::Key::Back));
  // Longer than a whole advert, so a late payment for either closed one would show up as a further
  // outcome.
  Wait(4);
  EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(SubstituteHostTest, TheOptionsSayWhichAdvertsAreReadyAndShown) {
  using enum app::AdvertMode;
  // The columns are the mode, whether a rewarded advert is ready, and whether the other kinds are.
  // In the mode Rewarded, for example, buff_mfzs is ready, but level_win is not and load_msg shows
  // nothing.
  for (const auto& [mode, rewarded, others] :
       {std::tuple{Rewarded, true, false}, {All, true, true}, {Off, false, false}}) {
    options.adverts = mode;
    Restart();
    EXPECT_EQ(ADManager::Instance()->IsAdReady("buff_mfzs"), rewarded);
    EXPECT_EQ(ADManager::Instance()->IsAdReady("level_win"), others);
    ADManager::Instance()->OpenAd("load_msg", 300, 100, 20, 700);
    EXPECT_EQ(std::ranges::count(Texts(), "STAND-IN ADVERT"), others ? 1 : 0);
    ADManager::Instance()->CloseAd("load_msg");
    EXPECT_THAT(Texts(), Not(Contains("STAND-IN ADVERT")));
  }

  options.host = app::HostKind::None;
  Restart();
  Watch("buff_mfzs");
  // No frame has run since Watch, so without a host the advert pays within the call itself.
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(SubstituteHostTest, APageIsACardThatCanBeClosed) {
  CoreManager::Instance()->OpenPrivacyPolicy();
  EXPECT_THAT(Texts(), Contains("PRIVACY POLICY"));
  ASSERT_TRUE(Tap("Buttons/Button0"));
  EXPECT_THAT(Texts(), Not(Contains("PRIVACY POLICY")));
}

TEST_F(SubstituteHostTest, ItKeepsWhatItIsToldAnswersLaterAndRefusesWhatItDoesNotKnow) {
  // A cast to a reference throws if another host is in place, so the test cannot go on with the
  // wrong one.
  auto& host = dynamic_cast<app::SubstituteHost&>(*engine::CurrentHost());
  TjManager::Instance()->StartLevel("L_1");
  ADManager::Instance()->IsAdReady("box_mfzs");
  // Only the level start is in the list; asking whether an advert is ready leaves no entry.
  EXPECT_THAT(host.Calls(), ElementsAre(R"(startLevel("L_1"))"));

  SocialManager::Instance()->Login(1, [this](bool succeeded) { outcomes.push_back(succeeded); });
  EXPECT_THAT(outcomes, IsEmpty());
  // The answer must not come inside the Login call, only with a later frame.
  driver->RunFrame();
  EXPECT_THAT(outcomes, ElementsAre(false));

  // Method names are matched by case, argument types are checked, and a method belongs to one
  // target: startLevel is refused on the vibrator.
  EXPECT_THROW(host.Call(engine::Host::kActivity, "StartLevel", {"L_1"}), engine::HostError);
  EXPECT_THROW(host.Call(engine::Host::kActivity, "startLevel", {1}), engine::HostError);
  EXPECT_THROW(host.Call("vibrator", "startLevel", {"L_1"}), engine::HostError);
  EXPECT_THROW(host.Call("vibrator", "vibrate", {300}), engine::HostError);

  // Must become a request to the engine, since a real exit would end the test program here.
  host.Call("java.lang.System", "exit", {0});
  EXPECT_TRUE(driver->GetEngine().QuitRequested());
}

TEST_F(SubstituteHostTest, APopupAnswersWithTheButtonThatWasTappedOrThatTheBackKeyStandsFor) {
  using namespace Corvana::Services::MetaGame::Rating;
  const auto tapped = NativeRateUS("Title", "Text").InitRateUS();
  ASSERT_TRUE(Tap("Buttons/Button2"));
  EXPECT_EQ(tapped.GetValue(), MESSAGE_STATE::DECLINED);

  const auto dismissed = NativeRateUS("Title", "Text").InitRateUS();
  Do("back");
  Wait(0.1);
  EXPECT_EQ(dismissed.GetValue(), MESSAGE_STATE::REMIND);
}

TEST_F(DemoSceneTest, OnlyTheEventThatPassesTheFilterIsLogged) {
  const engine::Console& console = engine::Global<engine::Console>();
  ASSERT_TRUE(Tap("Rows/Show") && Tap("Rows/Hide"));
  // Hide was tapped last, yet the newest entry is still the one from Show, so Hide logged nothing.
  EXPECT_EQ(console.Entries().back().message, "the message should be shown");
}

TEST_F(DemoSceneTest, AForcedGroupShowsInBothScenes) {
  options.scene = "ABTestingDemoScene";
  Restart();
  Wait(0.1);
  for (const char* group : {"inter10", "inter30"}) {
    // The first field takes the name of the test and the second the group, so this relies on the
    // order in which they are found.
    engine::FindObjectsOfType<engine::InputField>().at(0)->SetText("TestAds");
    engine::FindObjectsOfType<engine::InputField>().at(1)->SetText(group);
    ASSERT_TRUE(Tap("Rows/Set") && Tap("Rows/Next"));
    EXPECT_THAT(Texts(), Contains(HasSubstr(fmt::format("TestAds : '{}'\n", group))));
    // The second round looks for the input fields again, so this tap has to lead back to a scene
    // that has them.
    ASSERT_TRUE(Tap("Rows/Next"));
    EXPECT_THAT(Texts(), Contains(HasSubstr(fmt::format("[{0}] User is in {0} group", group))));
  }
}

TEST_F(DemoSceneTest, ThePopupSceneLogsTheAnswerToEachOfItsPopups) {
  options.scene = "PopupDemoScene";
  Restart();
  HarbekLog::consoleTagEnablerObject()->EnableTag(HarbekLog::LogSource::Harbek, true);
  const engine::Console& console = engine::Global<engine::Console>();
  for (const auto& [popup, button, answer] : {std::tuple{"Rows/Rating", "Button1", "Remind Button pressed"},
                                              {"Rows/Dialog", "Button1", "No button pressed"},
                                              {"Rows/Message", "Button0", "Ok button Clicked"}}) {
    ASSERT_TRUE(Tap(popup) && Tap(button)) << popup;
    // Looks at the newest entry only, so nothing else may be logged between the tap and this
    // check.
    EXPECT_THAT(console.Entries().back().message, HasSubstr(answer));
  }
}

TEST_F(DemoSceneTest, TheModelSceneGivesEachDisplayATextureAndLeavesNothingStaged) {
  options.scene = "Renderer3DDemoScene";
  Restart();
  Wait(0.2);
  const auto controller = engine::FindObjectOfType<Corvana::Tools::UI::Renderer3DController>();
  EXPECT_THAT(controller->GetActiveRenderers(), Not(IsEmpty()));
  EXPECT_EQ(controller->GetActiveRenderers().size(), engine::FindObjectsOfType<engine::RawImage>().size());
  engine::Scenes::Load("EventDemoScene");
  Wait(0.2);
  // Asks the controller found before the scene changed, so renderers left over from the old scene
  // would still be seen.
  EXPECT_THAT(controller->GetAllRenderers(), IsEmpty());
}

TEST_F(DemoSceneTest, OnlyStaffGetTheConsoleAndItAnswersToTouches) {
  EXPECT_FALSE(Tap("Console/Tab"));
  options.staff = true;
  Restart();
  const engine::Console& console = engine::Global<engine::Console>();
  ASSERT_TRUE(Tap("Console/Tab"));
  // The open console covers the scene, so its controls cannot be reached.
  EXPECT_FALSE(Tap("Rows/Show"));

  Do("tap 190 24");
  Wait(0.1);
  // Stops the test on a null page, which the next line would dereference.
  ASSERT_TRUE(console.Top());
  EXPECT_EQ(console.Top()->Title(), "Search");
  // The first back leaves the search page and the second the console, after which the scene can be
  // tapped again.
  Do("back");
  Do("back");
  EXPECT_TRUE(Tap("Rows/Show"));
}

}  // namespace
