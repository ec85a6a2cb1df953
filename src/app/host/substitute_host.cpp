#include "app/host/substitute_host.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/runtime/application.h"

namespace app {
namespace {

using Arguments = const engine::HostArguments&;

constexpr std::size_t kCallsKept = 1000;
constexpr std::string_view kVibrator = "vibrator";
constexpr std::string_view kPopups = "com.qor.nativepopup.PopupManager";
constexpr std::string_view kSystem = "java.lang.System";

/// The publisher ends the name of every rewarded placement in this way.
constexpr std::string_view kRewardedSuffix = "_mfzs";

/// One letter for each argument: bool, int, long, double, string, array of longs, map (which may be null), object.
std::string SignatureOf(Arguments arguments) {
  constexpr std::string_view kLetters = "mbildsamo";
  static_assert(kLetters.size() == std::variant_size_v<engine::HostValue>);
  std::string signature;
  for (const engine::HostValue& argument : arguments) signature += kLetters[argument.index()];
  return signature;
}

const std::string& Text(Arguments arguments, int index) { return std::get<std::string>(arguments[index]); }
float Number(Arguments arguments, int index) { return static_cast<float>(std::get<std::int32_t>(arguments[index])); }

}  // namespace

/// An order has at most an `act`, and a question has an `answer`.
struct SubstituteHost::Method {
  std::string_view name;
  std::string_view signature;
  std::function<void(SubstituteHost&, Arguments)> act = nullptr;
  std::function<engine::HostValue(SubstituteHost&, Arguments)> answer = nullptr;
  std::string_view object = kActivity;

  Method On(std::string_view owner) && {
    object = owner;
    return std::move(*this);
  }
};

const std::vector<SubstituteHost::Method>& SubstituteHost::Methods() {
  using Self = SubstituteHost&;
  const auto ask = [](std::string_view name, std::string_view signature, decltype(Method::answer) answer) {
    return Method{name, signature, nullptr, std::move(answer)};
  };
  const auto fact = [&](std::string_view name, std::string_view signature, engine::HostValue value) {
    return ask(name, signature, [value](Self, Arguments) { return value; });
  };
  // The first argument, where there is one, is the address or the package that was asked for.
  const auto page = [](std::string_view name, std::string_view signature, const char* which) {
    return Method{name, signature,
                  [which](Self host, Arguments a) { host._screen.ShowPage(which, a.empty() ? "" : Text(a, 0)); }};
  };
  const auto reply = [](std::string_view name, std::string_view signature, engine::HostMessage message) {
    return Method{name, signature, [message](Self host, Arguments) { host.Send(message); }};
  };
  const auto popup = [](std::string_view name, std::string_view signature, int dismissal, const char* object,
                        const char* method) {
    return Method{name, signature, [=](Self host, Arguments a) { host.OpenPopup(a, dismissal, object, method); }}.On(
        kPopups);
  };
  const auto isReady = [](Self host, Arguments a) { return host.IsReady(Text(a, 0)); };
  const auto quit = [](Self, Arguments) { engine::Application::Quit(); };

  static const std::vector<Method> methods = {
      // Adverts.
      ask("isAdReady", "s", isReady),
      ask("isAdBeOpenInLevel", "si", isReady),
      ask("isAdTypeExist", "s", [](Self host, Arguments) { return host._adverts != AdvertMode::Off; }),
      fact("getAdPositionParam", "ss", ""),
      fact("getVideoLimitOpenNum", "", 0),
      {"openAd", "s", [](Self host, Arguments a) { host.OpenAdvert(Text(a, 0)); }},
      {"openYsAd", "siiii",
       [](Self host, Arguments a) {
         if (host._adverts != AdvertMode::All) return;
         host._screen.ShowNativeAdvert(Text(a, 0), {Number(a, 3), Number(a, 4)}, {Number(a, 1), Number(a, 2)});
       }},
      {"closeAd", "s", [](Self host, Arguments a) { host._screen.CloseNativeAdvert(Text(a, 0)); }},

      // Statistics.
      {"TJCustomEvent", "s"},
      {"TJCustomEvent", "ss"},
      {"TJCustomEvent", "sm"},
      {"TJEventValue", "smi"},
      {"startLevel", "s"},
      {"finishLevel", "ss"},
      {"failLevel", "ss"},
      {"TJPay", "ddi"},
      {"TJPayAndBuy", "dsidi"},
      {"onPageStart", "s"},
      {"onPageEnd", "s"},

      // Leaving, and the store.
      fact("isSupportExit", "", false),
      {"openExitGame", ""},
      {"applicationExit", "", quit},
      Method{"exit", "i", quit}.On(kSystem),
      fact("isMoreGameBtn", "", true),
      page("openMoreGame", "", "more games"),
      page("openMarket", "s", "store"),
      page("openAppraise", "", "store"),

      // Pages.
      page("openUserAgreement", "", "agreement"),
      page("openUserAgreementByWeb", "", "agreement"),
      page("openUserAgreementNoCompany", "", "agreement"),
      page("openPrivacyPolicy", "", "privacy"),
      page("openActivityPage", "", "publisher"),
      page("openActivityNotice", "", "publisher"),
      page("openRank", "", "publisher"),
      page("openFeedback", "", "publisher"),
      page("openInnerUrl", "s", "link"),
      page("openDialogWeb", "ss", "link"),
      page("openActivityWeb", "ss", "link"),

      // The application and the device, of which it gives no identifier away.
      fact("getChannel", "", "desktop"),
      ask("getPrjid", "", [](Self, Arguments) { return engine::Application::Project().name; }),
      ask("getPkgName", "", [](Self, Arguments) { return engine::Application::Project().identifier; }),
      ask("getVerName", "", [](Self, Arguments) { return engine::Application::Project().version; }),
      fact("getAppid", "", ""),
      fact("getAppkey", "", ""),
      fact("getLsn", "", ""),
      fact("getUuid", "", ""),
      fact("getImsi", "", ""),
      fact("getImei", "", ""),
      fact("getNetState", "", 0),
      fact("getAuditSwitch", "", false),
      fact("getCustomSwitch", "s", ""),
      fact("getRedPacketSwitch", "", ""),
      {"setGameName", "s"},
      {"sumbitRankData", "siiii"},
      {"notifyNotification", "islim"},
      {"cancleNotification", "i"},

      // There is no account to log in to.
      reply("login", "i", {"SocialManager", "LoginCallBack", "false"}),
      reply("getUserInfo", "i", {"SocialManager", "GetUserInfoCallBack", "#false"}),
      {"share", "m"},

      // Cross-promotion, with nothing to promote.
      fact("nativeGetConfigString", "", ""),
      {"exposure", "ss"},
      page("openMiniProgram", "ss", "link"),
      page("downloadApp", "s", "link"),

      // Tools and haptics.
      {"showToast", "s", [](Self host, Arguments a) { host._screen.ShowToast(Text(a, 0)); }},
      {"setKeyEnable", ""},
      {"shockPhone", ""},
      ask("getSystemService", "s",
          [](Self, Arguments a) {
            return Text(a, 0) == kVibrator ? engine::HostValue(engine::HostObject{Text(a, 0)}) : engine::HostValue();
          }),
      Method{"vibrate", "l"}.On(kVibrator),
      Method{"vibrate", "ai"}.On(kVibrator),

      // Native popups. The back key stands for "later", "no" and "ok".
      popup("ShowRatePopup", "sssss", 1, "AndroidRateUsPopUp", "OnRatePopUpCallBack"),
      popup("ShowDialogPopup", "ssss", 1, "AndroidDialogPopup", "OnDialogPopUpCallBack"),
      popup("ShowMessagePopup", "sss", 0, "AndroidMessagePopup", "OnMessagePopUpCallBack"),
      page("OpenAppRatingPage", "s", "store").On(kPopups),
      page("OpenWebPage", "s", "link").On(kPopups),
  };
  return methods;
}

engine::HostValue SubstituteHost::Call(std::string_view object, std::string_view method, Arguments arguments) {
  const std::string signature = SignatureOf(arguments);
  for (const Method& known : Methods()) {
    if (known.name != method || known.signature != signature || known.object != object) continue;
    if (known.answer) return known.answer(*this, arguments);

    if (_calls.size() == kCallsKept) _calls.pop_front();
    engine::Log::Info("Host: " + _calls.emplace_back(engine::FormatHostCall(method, arguments)));
    if (known.act) known.act(*this, arguments);
    return {};
  }
  throw engine::HostError(
      fmt::format("the host has no method {}.{}", object, engine::FormatHostCall(method, arguments)));
}

bool SubstituteHost::IsReady(std::string_view advert) const {
  return _adverts == AdvertMode::All || (_adverts == AdvertMode::Rewarded && advert.ends_with(kRewardedSuffix));
}

void SubstituteHost::OpenAdvert(const std::string& advert) {
  const auto report = [this, advert](bool completed) {
    Send({"ADManager", "VideoCallBack", fmt::format("{}#{}", advert, completed)});
  };
  if (!IsReady(advert)) return report(false);
  _screen.ShowAdvert(advert, advert.ends_with(kRewardedSuffix), report);
}

void SubstituteHost::OpenPopup(Arguments texts, int dismissal, const char* object, const char* method) {
  HostCard::Content content{Text(texts, 0), Text(texts, 1), {}, dismissal};
  for (int i = 2; i < std::ssize(texts); ++i) content.buttons.push_back(Text(texts, i));
  _screen.ShowCard(content, [this, object, method](int button) { Send({object, method, std::to_string(button)}); });
}

}  // namespace app
