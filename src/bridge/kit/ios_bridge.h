#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/kit/singleton.h"
#include "bridge/kit/string_map.h"

namespace Zeph {

/// Stands by for a host on iOS, which the publisher does not have: no call does anything.
class IosBridge final : public Extend::Singleton<IosBridge> {
 public:
  class IOSADInterface {};

  void OpenAd(const std::string& /*adName*/) {}
  void OpenAd(const std::string& /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
  void CloseAd(const std::string& /*adName*/) {}
  bool IsAdReady(const std::string& /*adName*/) { return false; }
  bool IsAdBeOpenInLevel(const std::string& /*adName*/, int /*level*/) { return false; }
  std::string GetAdPositionParam(const std::string& /*adName*/, const std::string& /*param*/) { return {}; }
  bool IsAdTypeExist(const std::string& /*adType*/) { return false; }
  int GetVideoLimitOpenNum() { return -1; }

  void TJCustomEvent(const std::string& /*eventId*/) {}
  void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
  void TJCustomEvent(const std::string& /*eventId*/, const std::optional<StringMap>& /*attributes*/) {}
  void TJEventValue(const std::string& /*eventId*/, const std::optional<StringMap>& /*attributes*/, int /*duration*/) {}
  void StartLevel(const std::string& /*level*/) {}
  void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  void TJPay(double /*money*/, double /*coin*/, int /*source*/) {}
  void TJPayAndBuy(double /*money*/, const std::string& /*item*/, int /*number*/, double /*price*/, int /*source*/) {}
  void onPgaeStart(const std::string& /*sid*/) {}
  void onPageEnd(const std::string& /*sid*/) {}

  void OpenMarket(const std::string& /*packageName*/) {}
  void OpenAppraise() {}

  void OpenActivityPage() {}
  void OpenActivityNotice() {}
  void OpenRank() {}
  void OpenUserAgreement() {}
  void OpenPrivacyPolicy() {}
  void OpenUserAgreementNoCompany() {}
  void OpenFeedback() {}
  void SumbitRankData(const std::string& /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/,
                      int /*leftCoins*/) {}
  void SetGameName(const std::string& /*gameName*/) {}
  std::string GetChannel() { return {}; }
  std::string GetPrjid() { return {}; }
  std::string GetAppid() { return {}; }
  std::string GetLsn() { return {}; }
  std::string GetUuid() { return {}; }
  std::string GetImsi() { return {}; }
  std::string GetImei() { return {}; }
  std::string GetAppkey() { return {}; }
  int GetNetState() { return -1; }
  std::string GetPackageName() { return {}; }
  std::string GetVerName() { return {}; }
  bool GetAuditSwitch() { return false; }
  std::string GetCustomSwitch(const std::string& /*key*/) { return {}; }
  void OpenInnerUrl(const std::string& /*url*/) {}
  void OpenDialogWeb(const std::string& /*url*/, const std::string& /*title*/) {}
  void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
  void NotifyNotification(int /*id*/, const std::string& /*body*/, std::int64_t /*fireDate*/, int /*unitInterval*/,
                          const std::optional<StringMap>& /*userinfo*/) {}
  void CancleNotification(int /*id*/) {}
  void CancleNotificationAll() {}
  bool Fastmark() { return false; }
  void JumpComment() {}
  std::string GetRedPacketSwitch() { return {}; }

  void Login(int /*type*/) {}
  void GetUserInfo(int /*type*/) {}
  void Share(const std::optional<StringMap>& /*attributes*/) {}

  void ShockPhone() {}
  void ApplicationExit() {}
  void SetKeyEnable() {}
  void ShowToast(const std::string& /*str*/) {}

  void OnIconClicked(int /*id*/) {}
  std::string GetIconURL(int /*id*/) { return {}; }
  std::string GetGameList() { return {}; }
  int GetIconCount() { return 0; }

 private:
  friend Extend::SingletonCreator;

  IosBridge() = default;
};

}  // namespace Zeph
