/*
 * Tests the services that talk to the phone, with a recording host in place of the platform. Calls
 * to the host are compared as text, and the player's answers come back as messages to a named
 * popup object. Restarts separate what lasts for one run from what is stored, such as a rating
 * decision or the no-ads flag.
 */
#include <thread>

#include "services/haptics/feedback_haptic_handler.h"
#include "services/no_ads/no_ads_manager.h"
#include "services/rating/android_popups.h"
#include "services/rating/native_popups.h"
#include "services/rating/rating_pop_up.h"
#include "services/services_test.h"
#include "support/recording_host.h"

namespace {

using namespace Corvana::Services::MetaGame::Rating;
using namespace Corvana::VKT::FeedbackHaptic;
using Corvana::Services::Monetization::NoAdsManager;
using testing::ElementsAre;
using testing::IsEmpty;

class LiveServicesTest : public ServicesTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    ServicesTest::Configure(setup);
    setup.host = host;
  }

  static engine::Promise<MESSAGE_STATE> AskForRating() { return RatingPopUp::ShowRatePopUp("Title", "Text", "win"); }

  // The host addresses an object and a method by name and sends the button as text; running frames
  // lets the message arrive.
  void Press(int button, const char* popup = "AndroidRateUsPopUp", const char* method = "OnRatePopUpCallBack") {
    host->Send({popup, method, std::to_string(button)});
    RunFrames();
  }

  // Shared with the engine and kept across restarts, so recorded calls pile up until Take empties
  // them.
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(LiveServicesTest, EachKindOfFeedbackHasItsVibration) {
  host->answers["getSystemService"] = engine::HostObject{"vibrator"};
  for (int id = 0; id <= static_cast<int>(FeedbackHapticType::None); ++id)
    FeedbackHapticHandler::Trigger(FeedbackHapticType(id));
  // The vibrator is fetched once for the whole series. Patterns alternate pause and vibration in
  // milliseconds, so [0,70,50,70] is two pulses of 70 with 50 between them, and -1 means no
  // repeat.
  EXPECT_THAT(host->Take(), ElementsAre(R"(getSystemService("vibrator"))", "vibrate([0,70,50,70], -1)", "vibrate(300L)",
                                        "vibrate(500L)", "vibrate(1000L)", "vibrate([0,70,50,70], -1)",
                                        "vibrate([0,75,50,75,50,75], -1)", "vibrate([0,75,50,75,50,75], -1)"));
}

TEST_F(LiveServicesTest, WithoutAVibratorOrAHostNothingHappens) {
  FeedbackHapticHandler::Trigger(FeedbackHapticType::Success);
  EXPECT_THAT(host->Take(), ElementsAre(R"(getSystemService("vibrator"))"));

  // The engine stops before the host goes away, and the restart then configures it with none.
  StopEngine();
  host.reset();
  Restart();
  EXPECT_NO_THROW(FeedbackHapticHandler::Trigger(FeedbackHapticType::Success));
  EXPECT_TRUE(AskForRating().IsPending());
  EXPECT_TRUE(Logged("no host"));
}

TEST_F(LiveServicesTest, TheRatingPromptComesOnceARunUntilThePlayerDecides) {
  auto answer = AskForRating();
  EXPECT_THAT(host->Take(), ElementsAre(R"(ShowRatePopup("Title", "Text", "Rate app", "Later", "No, thanks"))"));
  Press(1);
  EXPECT_EQ(answer.GetValue(), MESSAGE_STATE::REMIND);
  // The answer also removes the popup object. A second request in the same run fails, but a
  // restart allows one more.
  EXPECT_FALSE(engine::SceneObject::Find("AndroidRateUsPopUp"));
  EXPECT_EQ(engine::MessageOf(AskForRating().GetError()), "Already shown in this session.");

  Restart();
  answer = AskForRating();
  Press(2);
  EXPECT_EQ(answer.GetValue(), MESSAGE_STATE::DECLINED);

  Restart();
  host->Take();
  Analytics::AnalyticsCenter::Init();
  // Declining is stored as a final decision too, so the same error appears and the host is not
  // asked. Analytics still hears of the request.
  EXPECT_EQ(engine::MessageOf(AskForRating().GetError()), "Already rated app.");
  EXPECT_THAT(host->Take(), IsEmpty());
  EXPECT_THAT(Received().Named("show popup").at(0).ParametersText(),
              testing::StartsWith("location='win', name='rating'"));
}

TEST_F(LiveServicesTest, RatingOpensTheStoreAndAMalformedReplyDecidesNothing) {
  const auto answer = AskForRating();
  // No button has this number: one exception is logged, and the popup goes on waiting for the
  // valid answer below.
  Press(40000);
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_TRUE(answer.IsPending());

  Press(0);
  EXPECT_EQ(answer.GetValue(), MESSAGE_STATE::RATED);
  EXPECT_EQ(host->Take().back(), R"(OpenAppRatingPage("market://details?id=com.corvana.ostrel"))");
}

TEST_F(LiveServicesTest, DialogsAndMessagesAnnounceTheirAnswers) {
  std::vector<MESSAGE_STATE> answers;
  const auto note = [&](MESSAGE_STATE answer) { answers.push_back(answer); };
  AndroidDialog::onDialogPopupComplete().Add(note);
  AndroidMessage::onMessagePopupComplete().Add(note);

  NativeMessage("Title", "Text");
  Press(0, "AndroidMessagePopup", "OnMessagePopUpCallBack");
  NativeDialog dialog("Title", "Text");
  dialog.SetUrlString("address");
  // 1 means no and 0 means yes, which also opens the address; 5 announces nothing, so three
  // presses add two answers.
  for (const int button : {1, 5, 0}) {
    dialog.Init();
    Press(button, "AndroidDialogPopup", "OnDialogPopUpCallBack");
  }
  EXPECT_THAT(answers, ElementsAre(MESSAGE_STATE::OK, MESSAGE_STATE::NO, MESSAGE_STATE::YES));
  EXPECT_EQ(host->Take().back(), R"(OpenWebPage("address"))");
}

TEST_F(LiveServicesTest, TheNoAdsFlagAnnouncesOnlyChangesAndOutlastsARestart) {
  std::string heard;
  NoAdsManager::OnNoAdsEnabled().Add([&] { heard += "on "; });
  NoAdsManager::OnNoAdsDisabled().Add([&] { heard += "off "; });
  // The flag starts off, so this changes nothing and is not announced.
  NoAdsManager::DisableNoAds();
  NoAdsManager::EnableNoAds();
  NoAdsManager::DisableNoAds();
  NoAdsManager::EnableNoAds();
  NoAdsManager::EnableNoAds();
  EXPECT_EQ(heard, "on off on ");

  Restart();
  EXPECT_TRUE(NoAdsManager::IsNoAdsEnabled());
  NoAdsManager::DisableNoAds();
  Restart();
  EXPECT_FALSE(NoAdsManager::IsNoAdsEnabled());
}

TEST_F(LiveServicesTest, ThreadsCanSubscribeToTheNoAdsFlagAtOnce) {
  int heard = 0;
  {
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
      thread = std::jthread([&heard] {
        for (int i = 0; i < 200; ++i) {
          NoAdsManager::OnNoAdsEnabled().Add([&heard] { ++heard; });
          // Adds and removes at once. If a removal were lost, the handler would set the count to
          // -1 and spoil the total.
          NoAdsManager::OnNoAdsEnabled().Remove(NoAdsManager::OnNoAdsEnabled().Add([&heard] { heard = -1; }));
        }
      });
    }
  }
  // The inner block has ended, which joined the threads, so the 4 x 200 = 800 subscriptions are
  // complete. The handlers run in this call, not on those threads, so a plain int is enough for
  // the count.
  NoAdsManager::EnableNoAds();
  EXPECT_EQ(heard, 800);
}

}  // namespace
