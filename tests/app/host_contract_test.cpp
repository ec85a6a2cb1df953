#include "app/host/substitute_host.h"
#include "bridge/adverts/ad_manager.h"
#include "bridge/core/core_manager.h"
#include "bridge/promotion/xyx_manager.h"
#include "bridge/social/social_manager.h"
#include "bridge/statistics/tj_manager.h"
#include "bridge/store/pay_manager.h"
#include "bridge/tools/tool_manager.h"
#include "bridge/types.h"
#include "framework/types.h"
#include "services/haptics/feedback_haptic_handler.h"
#include "services/rating/android_native.h"
#include "support/engine_test.h"
#include "support/recording_host.h"

namespace {

using namespace Zeph;
using namespace Corvana::Services::MetaGame::Rating;
using namespace Corvana::VKT::FeedbackHaptic;

/// Each call is noted, and then has to be accepted by the substitute host.
class HostContractTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    framework::Register(setup);
    bridge::Register(setup);
    setup.types.Add<app::HostCard>();
    host->behind = std::make_shared<app::SubstituteHost>();
    setup.host = host;
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

#define CALL(manager, call) [] { manager##Manager::Instance()->call; }

TEST_F(HostContractTest, EveryOperationReachesTheHostWithItsExactNameAndArguments) {
  static const StringMap kMap{{"b", "1"}, {"a", "2"}};
  const std::pair<void (*)(), const char*> cases[] = {
      {CALL(AD, Interface().OpenAd("a")), R"(openAd("a"))"},
      {CALL(AD, OpenAd("a", 1, 2, 3, 4)), R"(openYsAd("a", 1, 2, 3, 4))"},
      {CALL(AD, CloseAd("a")), R"(closeAd("a"))"},
      {CALL(AD, IsAdReady("a")), R"(isAdReady("a"))"},
      {CALL(AD, IsAdBeOpenInLevel("a", 3)), R"(isAdBeOpenInLevel("a", 3))"},
      {CALL(AD, GetAdPositionParam("a", "p")), R"(getAdPositionParam("a", "p"))"},
      {CALL(AD, IsAdTypeExist("t")), R"(isAdTypeExist("t"))"},
      {CALL(AD, GetVideoLimitOpenNum()), "getVideoLimitOpenNum()"},
      {CALL(Tj, TJCustomEvent("e")), R"(TJCustomEvent("e"))"},
      {CALL(Tj, TJCustomEvent("e", "l")), R"(TJCustomEvent("e", "l"))"},
      {CALL(Tj, TJCustomEvent("e", kMap)), R"(TJCustomEvent("e", {"b":"1","a":"2"}))"},
      {CALL(Tj, TJCustomEvent("e", StringMap{})), R"(TJCustomEvent("e", {}))"},
      {CALL(Tj, TJCustomEvent("e", std::nullopt)), R"(TJCustomEvent("e", null))"},
      {CALL(Tj, TJEventValue("e", kMap, 7)), R"(TJEventValue("e", {"b":"1","a":"2"}, 7))"},
      {CALL(Tj, StartLevel("L_1")), R"(startLevel("L_1"))"},
      {CALL(Tj, FinishLevel("L_1", "9")), R"(finishLevel("L_1", "9"))"},
      {CALL(Tj, FailLevel("L_1", "")), R"(failLevel("L_1", ""))"},
      {CALL(Tj, TJPay(0.99, 2, 3)), "TJPay(0.99, 2.0, 3)"},
      {CALL(Tj, TJPayAndBuy(0.99, "i", 2, 3, 4)), R"(TJPayAndBuy(0.99, "i", 2, 3.0, 4))"},
      {CALL(Tj, onPageStart("s")), R"(onPageStart("s"))"},
      {CALL(Tj, onPageEnd("s")), R"(onPageEnd("s"))"},
      {CALL(Pay, IsSupportExit()), "isSupportExit()"},
      {CALL(Pay, OpenExitGame()), "openExitGame()"},
      {CALL(Pay, IsMoreGameBtn()), "isMoreGameBtn()"},
      {CALL(Pay, OpenMoreGame()), "openMoreGame()"},
      {CALL(Pay, OpenMarket("p")), R"(openMarket("p"))"},
      {CALL(Pay, OpenAppraise()), "openAppraise()"},
      {CALL(Core, OpenActivityPage()), "openActivityPage()"},
      {CALL(Core, OpenActivityNotice()), "openActivityNotice()"},
      {CALL(Core, OpenRank()), "openRank()"},
      {CALL(Core, OpenUserAgreement()), "openUserAgreement()"},
      {CALL(Core, OpenPrivacyPolicy()), "openPrivacyPolicy()"},
      {CALL(Core, OpenUserAgreementByWeb()), "openUserAgreementByWeb()"},
      {CALL(Core, OpenUserAgreementNoCompany()), "openUserAgreementNoCompany()"},
      {CALL(Core, OpenFeedback()), "openFeedback()"},
      {CALL(Core, SumbitRankData("u", 1, 2, 3, 4)), R"(sumbitRankData("u", 1, 2, 3, 4))"},
      {CALL(Core, SetGameName("g")), R"(setGameName("g"))"},
      {CALL(Core, GetChannel()), "getChannel()"},
      {CALL(Core, GetPrjid()), "getPrjid()"},
      {CALL(Core, GetAppid()), "getAppid()"},
      {CALL(Core, GetLsn()), "getLsn()"},
      {CALL(Core, GetUuid()), "getUuid()"},
      {CALL(Core, GetImsi()), "getImsi()"},
      {CALL(Core, GetImei()), "getImei()"},
      {CALL(Core, GetAppkey()), "getAppkey()"},
      {CALL(Core, GetNetState()), "getNetState()"},
      {CALL(Core, GetPackageName()), "getPkgName()"},
      {CALL(Core, GetVerName()), "getVerName()"},
      {CALL(Core, GetAuditSwitch()), "getAuditSwitch()"},
      {CALL(Core, GetCustomSwitch("k")), R"(getCustomSwitch("k"))"},
      {CALL(Core, OpenInnerUrl("u")), R"(openInnerUrl("u"))"},
      {CALL(Core, OpenDialogWeb("u", "t")), R"(openDialogWeb("u", "t"))"},
      {CALL(Core, OpenActivityWeb("u", "t")), R"(openActivityWeb("u", "t"))"},
      {CALL(Core, NotifyNotification(1, "b", 2, 3, std::nullopt)), R"(notifyNotification(1, "b", 2L, 3, null))"},
      {CALL(Core, CancleNotification(1)), "cancleNotification(1)"},
      {CALL(Core, GetRedPacketSwitch()), "getRedPacketSwitch()"},
      {CALL(Core, CancleNotificationAll()), ""},
      {CALL(Core, Fastmark()), ""},
      {CALL(Core, JumpComment()), ""},
      {CALL(Social, Login(1, nullptr)), "login(1)"},
      {CALL(Social, GetUserInfo(2, nullptr)), "getUserInfo(2)"},
      {CALL(Social, Share(kMap)), R"(share({"b":"1","a":"2"}))"},
      {CALL(Tool, ShockPhone()), "shockPhone()"},
      {CALL(Tool, ApplicationExit()), "applicationExit()"},
      {CALL(Tool, SetKeyEnable()), "setKeyEnable()"},
      {CALL(Tool, ShowToast("t")), R"(showToast("t"))"},
      {[] { XyxManager::Instance(); }, "nativeGetConfigString()"},
      {CALL(Xyx, OpenMiniProgram("u", "p")), R"(openMiniProgram("u", "p"))"},
      {CALL(Xyx, DownloadApp("u")), R"(downloadApp("u"))"},
      {CALL(Xyx, Exposure("a", "b")), R"(exposure("a", "b"))"},
      {[] { FeedbackHapticHandler::AndroidVibrate(5); }, R"(getSystemService("vibrator"); vibrate(5L))"},
      {[] {
         FeedbackHapticHandler::AndroidVibrate({0, 5, 5});
       },
       "vibrate([0,5,5], -1)"},
      {[] { AndroidNative::showRateUsPopUP("t", "m", "a", "b", "c"); }, R"(ShowRatePopup("t", "m", "a", "b", "c"))"},
      {[] { AndroidNative::showDialog("t", "m", "y", "n"); }, R"(ShowDialogPopup("t", "m", "y", "n"))"},
      {[] { AndroidNative::showMessage("t", "m", "o"); }, R"(ShowMessagePopup("t", "m", "o"))"},
      {[] { AndroidNative::RedirectToAppStoreRatingPage("l"); }, R"(OpenAppRatingPage("l"))"},
      {[] { AndroidNative::RedirectToWebPage("u"); }, R"(OpenWebPage("u"))"},
  };
  for (const auto& [call, expected] : cases) {
    EXPECT_NO_THROW(call()) << expected;
    EXPECT_EQ(fmt::format("{}", fmt::join(host->Take(), "; ")), expected);
  }
  // The popup layer logs a refusal instead of throwing.
  EXPECT_FALSE(Logged("the host has no method"));
}

}  // namespace
