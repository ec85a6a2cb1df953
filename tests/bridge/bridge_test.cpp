/*
 * Checks what the bridge managers send to the phone's host and how they take its answers. A test
 * fills host->answers, calls a manager and reads the recorded calls with host->Take(), which also
 * empties the record. Traffic the other way goes through Message, which sends a text to a named
 * object and method and runs frames before the test looks at the result. HostMessageTest builds on
 * this for advert outcomes, whose callbacks land in outcomes. DesktopBridgeTest sets no host, to
 * pin down the defaults used there.
 */
#include <optional>

#include "bridge/adverts/ad_manager.h"
#include "bridge/core/core_manager.h"
#include "bridge/kit/android_bridge.h"
#include "bridge/kit/ios_bridge.h"
#include "bridge/kit/sys.h"
#include "bridge/promotion/xyx_manager.h"
#include "bridge/social/social_manager.h"
#include "bridge/statistics/tj_base.h"
#include "bridge/statistics/tj_manager.h"
#include "bridge/store/pay_manager.h"
#include "bridge/types.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"
#include "support/recording_host.h"

namespace {

using namespace Zeph;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BridgeTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    bridge::Register(setup);
    setup.host = host;
  }

  void Message(const char* object, const char* method, const char* text) {
    host->Send({object, method, text});
    RunFrames();
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(BridgeTest, TheHostsAnswerComesBackUnchangedUnlessItsTypeIsWrong) {
  host->answers = {{"getChannel", "shop"}, {"getNetState", 4}, {"getAuditSwitch", "yes"}};
  EXPECT_EQ(CoreManager::Instance()->GetChannel(), "shop");
  EXPECT_EQ(CoreManager::Instance()->GetNetState(), 4);
  // The answer is text where the switch needs another type, so it must surface as a HostError and
  // not be converted.
  EXPECT_THROW(CoreManager::Instance()->GetAuditSwitch(), engine::HostError);
}

TEST_F(BridgeTest, AManagerIsMadeOnceOutlastsScenesAndIsNeverMadeAgain) {
  WriteAsset("scenes/other.yaml", "children: {}");
  const auto manager = ADManager::Instance();
  EXPECT_EQ(manager->Name(), "ADManager");
  EXPECT_EQ(manager->Tag(), "AD");
  engine::Scenes::Load("other");
  RunFrames();
  ASSERT_TRUE(manager);
  EXPECT_EQ(ADManager::Instance(), manager);

  // Destroying the owner takes the manager with it. Instance() must then stay null and not build a
  // second one, while other managers are unaffected.
  engine::DestroyImmediate(engine::Ref(TjManager::Instance()->Owner()));
  EXPECT_FALSE(TjManager::Instance());
  EXPECT_TRUE(ADManager::Instance());
}

// Make puts the managers into the scene before anyone asks for Instance(), which then adopts the
// first and logs that there are more. An adopted manager lacks the setup that one made by
// Instance() gets, so StartLevel finds a null reference.
TEST_F(BridgeTest, ManagersFoundInASceneAreAdoptedUnprepared) {
  const auto first = Make<TjManager>();
  Make<TjManager>();
  EXPECT_EQ(TjManager::Instance(), first);
  EXPECT_TRUE(Logged("More than 1!"));
  EXPECT_THROW(first->StartLevel("L_1"), engine::NullReferenceError);
}

// The call's numbers are width, height, left and top. Each is half of the canvas value here: size
// 200 by 100 becomes 100 by 50, and position 50, -30 becomes 25, 15. The vertical sign flips
// because the canvas counts upwards and the host counts down from the top.
TEST_F(BridgeTest, ANativeAdvertIsPlacedInScreenPixelsFromTheTopLeft) {
  const auto canvas = Spawn(R"(
rect: {}
Canvas:
children:
  Plane: {rect: {anchor: top-left, pivot: [0, 1], position: [50, -30], size: [200, 100]}})");
  RunFrames();
  const engine::Ref<engine::RectTransform> plane = canvas->GetTransform().GetChild(0).AsRect();
  ADManager::Instance()->OpenNativeAd(plane, "load_msg");
  EXPECT_THAT(host->Take(), ElementsAre(R"(openYsAd("load_msg", 100, 50, 25, 15))"));

  // A plane flattened to no height, and then one without a canvas above it, must send nothing to
  // the host.
  plane->SetLocalScale({1, 0, 1});
  ADManager::Instance()->OpenNativeAd(plane, "load_msg");
  ADManager::Instance()->OpenNativeAd(engine::SceneObject::CreateRect("Loose")->GetTransform().AsRect(), "load_msg");
  EXPECT_THAT(host->Take(), IsEmpty());
}

TEST_F(BridgeTest, TheGamesExitPanelShowsOnlyWhenTheHostHasNoDialog) {
  const auto canvas = Spawn(R"(
rect: {}
Canvas:
children:
  Deep: {children: {ExitPanel: {active: false}}}
  ExitPanel: {active: false})");
  const auto isShown = [&](const char* path) { return canvas->GetTransform().Find(path)->Owner().ActiveSelf(); };
  host->answers["isSupportExit"] = true;
  PayManager::Instance()->ShowExitPanel();
  // Questions to the host are recorded too, so the test looks at the last call, which is the one
  // that opens the dialog.
  EXPECT_EQ(host->Take().back(), "openExitGame()");
  EXPECT_FALSE(isShown("ExitPanel"));

  host->answers["isSupportExit"] = false;
  PayManager::Instance()->ShowExitPanel();
  EXPECT_TRUE(isShown("ExitPanel"));
  // The panel under Deep has the same name and comes first in the scene, so a plain depth-first
  // search would open the wrong one.
  EXPECT_FALSE(isShown("Deep/ExitPanel"));
}

// The leaf has an AudioSource of its own, which must be skipped in favour of the root's. The root
// has nothing above it, so its own source does not count and the result is null.
TEST_F(BridgeTest, AParentIsSearchedFromTheObjectAbove) {
  const auto root = Spawn("{AudioSource: {}, children: {Middle: {children: {Leaf: {AudioSource: {}}}}}}");
  EXPECT_EQ(Extend::Sys::FindParent<engine::AudioSource>(*root->GetTransform().Find("Middle/Leaf")),
            root->GetComponent<engine::AudioSource>());
  EXPECT_FALSE(Extend::Sys::FindParent<engine::AudioSource>(root->GetTransform()));
}

TEST_F(BridgeTest, APlainSingletonNeedsAHiddenConstructorAndTheIosOneNeverReachesTheHost) {
  // Open can be constructed by anyone, which Instance() refuses at run time with an
  // InvalidOperationError.
  struct Open final : Extend::Singleton<Open> {};
  EXPECT_THROW(Open::Instance(), engine::InvalidOperationError);

  EXPECT_EQ(&IosBridge::Instance(), &IosBridge::Instance());
  IosBridge::Instance().OpenAd("level_win");
  EXPECT_FALSE(IosBridge::Instance().IsAdReady("level_win"));
  EXPECT_THAT(host->Take(), IsEmpty());
}

class HostMessageTest : public BridgeTest {
 protected:
  // The base class has already created host by now, so the answer is in place before a test body
  // runs.
  HostMessageTest() { host->answers["isAdReady"] = true; }

  void Open(const char* advert) {
    ADManager::Instance()->OpenAd(advert, [this](bool completed) { outcomes.push_back(completed); });
  }
  // The text is the advert's name, a '#' and the outcome, as in "a#true".
  void End(const char* text) { Message("ADManager", "VideoCallBack", text); }

  std::vector<bool> outcomes;
};

// Both callbacks waiting for "a" are paid by the first message and then forgotten, so repeating it
// adds nothing. An advert that nobody opened is ignored.
TEST_F(HostMessageTest, AnOutcomeReachesEveryCallbackOfItsAdvertOnce) {
  Open("a");
  Open("a");
  Open("b");
  End("a#true");
  End("a#true");
  End("unknown#true");
  EXPECT_THAT(outcomes, ElementsAre(true, true));
  // Spaces and letter case around the outcome do not matter for adverts.
  End("b# FALSE ");
  EXPECT_THAT(outcomes, ElementsAre(true, true, false));
}

// The host is asked and nothing more happens: no sound is muted and the callback is not kept, so a
// late "a#true" finds nobody to pay.
TEST_F(HostMessageTest, AnAdvertThatIsNotReadyIsNeitherShownNorPaid) {
  const auto music = Make<engine::AudioSource>();
  host->answers["isAdReady"] = false;
  Open("a");
  EXPECT_FALSE(music->Mute());
  End("a#true");
  EXPECT_THAT(host->Take(), ElementsAre(R"(isAdReady("a"))"));
  EXPECT_THAT(outcomes, IsEmpty());
}

// Each bad text logs one exception and leaves the callback waiting, which the valid message at the
// end proves by paying it once.
TEST_F(HostMessageTest, AMalformedOutcomeIsLoggedAndLeavesTheAdvertPending) {
  Open("a");
  for (const char* text : {"a", "a#", "a#yes", ""}) {
    End(text);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("not the outcome"))) << text;
  }
  End("a#true");
  EXPECT_THAT(outcomes, ElementsAre(true));
}

// The first callback's exception must not keep the second from running. The second opens "a" again
// while outcomes are being handed out, and that new callback must wait for the next message: it
// gets false, and the third message finds nothing left.
TEST_F(HostMessageTest, ACallbackThatThrowsOrReopensIsNeitherPaidTwiceNorLost) {
  ADManager::Instance()->OpenAd("a", [](bool) { throw std::runtime_error("broken"); });
  ADManager::Instance()->OpenAd("a", [this](bool) { Open("a"); });
  End("a#true");
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken")));
  EXPECT_THAT(outcomes, IsEmpty());
  End("a#false");
  End("a#true");
  EXPECT_THAT(outcomes, ElementsAre(false));
}

// Without a callback the advert is not a rewarded one and leaves the sound alone. With one,
// sources that were playing are muted and later restored, while the source muted beforehand stays
// muted. The destroyed source checks that restoring copes with one that has gone, and the double
// opening that the first mute is not mistaken for the source's own state.
TEST_F(HostMessageTest, OnlyARewardedAdvertMutesAndOnlyWhatItMutedComesBack) {
  const auto music = Make<engine::AudioSource>();
  const auto muted = Make<engine::AudioSource>();
  const auto doomed = Make<engine::AudioSource>();
  muted->SetMute(true);
  ADManager::Instance()->OpenAd("interstitial");
  EXPECT_FALSE(music->Mute());

  Open("a");
  Open("a");
  EXPECT_TRUE(music->Mute());
  engine::Destroy(doomed);
  RunFrames();
  End("a#false");
  EXPECT_FALSE(music->Mute());
  EXPECT_TRUE(muted->Mute());
}

TEST_F(HostMessageTest, ClicksAndSocialAnswersReachTheLatestHandlerOnly) {
  std::vector<std::string> heard;
  ADManager::Instance()->RegisterAdClickedCallFun([&](const std::string& advert) { heard.push_back(advert); });
  Message("ADManager", "AdClicked", "banner");
  ADManager::Instance()->UnRegisterAdClickedCallFun();
  Message("ADManager", "AdClicked", "banner");

  const auto social = SocialManager::Instance();
  // The second Login replaces this handler, so "replaced" must not be heard.
  social->Login(1, [&](bool) { heard.push_back("replaced"); });
  social->Login(1, [&](bool ok) { heard.push_back(fmt::format("login {}", ok)); });
  // Unlike advert outcomes, the login text is compared exactly, so "True" counts as a failure.
  // That answer uses up the handler, and the "true" after it reaches nobody.
  Message("SocialManager", "LoginCallBack", "True");
  Message("SocialManager", "LoginCallBack", "true");

  social->GetUserInfo(1, [&](bool ok, const std::string& info) { heard.push_back(fmt::format("{} {}", info, ok)); });
  // Without a '#' there is no outcome to read. One exception is logged and the handler stays, so
  // the next message still reaches it; parts after the second are ignored.
  Message("SocialManager", "GetUserInfoCallBack", "abc");
  EXPECT_EQ(TakeExceptions().size(), 1u);
  Message("SocialManager", "GetUserInfoCallBack", "abc#true#more");
  EXPECT_THAT(heard, ElementsAre("banner", "login false", "abc true"));
}

class DesktopBridgeTest : public EngineTest {
  void Configure(engine::EngineSetup& setup) override { bridge::Register(setup); }
};

TEST_F(DesktopBridgeTest, WithoutAHostAdvertsCompleteAtOnceAndTheRestAnswersWithDefaults) {
  const auto music = Make<engine::AudioSource>();
  bool paid = false;
  // Empty means that the log line never came, which differs from a source that was not muted.
  std::optional<bool> mutedWhileShown;
  // The advert opens and completes inside one OpenAd call, so the muted moment can be seen only
  // from a listener on the message logged in between.
  const auto shown = engine::Log::OnMessage().Add([&](const engine::LogEntry& entry) {
    if (entry.message.find("is watched at once") != std::string::npos) mutedWhileShown = music->Mute();
  });
  ADManager::Instance()->OpenAd("level_win_mfzs", [&](bool completed) { paid = completed; });
  // The listener refers to locals of this test and has to go before they do.
  engine::Log::OnMessage().Remove(shown);
  EXPECT_TRUE(paid);
  EXPECT_EQ(mutedWhileShown, true);
  EXPECT_FALSE(music->Mute());

  // The desktop drops statistics, where the Android object would fail for want of a host.
  EXPECT_NE(dynamic_cast<TjPc*>(&TjManager::Instance()->Interface()), nullptr);
  EXPECT_NO_THROW(TjManager::Instance()->StartLevel("L_1"));
  EXPECT_FALSE(PayManager::Instance()->IsSupportExit());
  EXPECT_EQ(CoreManager::Instance()->GetNetState(), -1);
  EXPECT_FALSE(XyxManager::Instance()->IsHaveIconPushItem());
  EXPECT_THROW(AndroidBridge::Instance(), engine::HostError);
}

}  // namespace
