/*
 * Gives the game one object for the host's general services. Each call goes straight to the
 * platform's interface, which `init` sets up, and comes back with its answer unchanged: nothing is
 * cached, checked or logged on the way. With `CoreAndroid` behind it a call reaches the host, and
 * with `CorePc` it gets the fixed answers of `CoreBase`. A new service therefore needs a method
 * here and in `CoreBase`, and an override in `CoreAndroid` if the host is to hear of it.
 */
#pragma once

#include "bridge/core/core_base.h"
#include "bridge/kit/bridge_singleton.h"

namespace Zeph {

/// The host's general services: legal and web pages, device facts, switches and notifications.
class CoreManager final : public Extend::BridgeSingleton<CoreManager, CoreBase> {
 public:
  static void Describe(engine::TypeBuilder<CoreManager>& type);

  void OpenActivityPage() { Interface().OpenActivityPage(); }
  void OpenActivityNotice() { Interface().OpenActivityNotice(); }
  void OpenRank() { Interface().OpenRank(); }
  void OpenUserAgreement() { Interface().OpenUserAgreement(); }
  void OpenPrivacyPolicy() { Interface().OpenPrivacyPolicy(); }
  void OpenUserAgreementByWeb() { Interface().OpenUserAgreementByWeb(); }
  void OpenUserAgreementNoCompany() { Interface().OpenUserAgreementNoCompany(); }
  void OpenFeedback() { Interface().OpenFeedback(); }
  void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {
    Interface().SumbitRankData(userId, level, score, usedCoins, leftCoins);
  }
  void SetGameName(const std::string& gameName) { Interface().SetGameName(gameName); }
  // Without a host this and the other text answers are empty, so callers must be ready for an
  // empty string.
  std::string GetChannel() { return Interface().GetChannel(); }
  std::string GetPrjid() { return Interface().GetPrjid(); }
  std::string GetAppid() { return Interface().GetAppid(); }
  std::string GetLsn() { return Interface().GetLsn(); }
  std::string GetUuid() { return Interface().GetUuid(); }
  std::string GetImsi() { return Interface().GetImsi(); }
  std::string GetImei() { return Interface().GetImei(); }
  std::string GetAppkey() { return Interface().GetAppkey(); }
  // Gives -1 without a host.
  int GetNetState() { return Interface().GetNetState(); }
  std::string GetPackageName() { return Interface().GetPackageName(); }
  std::string GetVerName() { return Interface().GetVerName(); }
  // Without a host this is true, unlike `Fastmark`, which is false there.
  bool GetAuditSwitch() { return Interface().GetAuditSwitch(); }
  std::string GetCustomSwitch(const std::string& key) { return Interface().GetCustomSwitch(key); }
  void OpenInnerUrl(const std::string& url) { Interface().OpenInnerUrl(url); }
  void OpenDialogWeb(const std::string& url, const std::string& title) { Interface().OpenDialogWeb(url, title); }
  void OpenActivityWeb(const std::string& url, const std::string& title) { Interface().OpenActivityWeb(url, title); }
  // An empty `userinfo` is allowed and is passed on as it is; the interface decides how to send
  // it.
  void NotifyNotification(int id, const std::string& body, std::int64_t fireDate, int unitInterval,
                          const std::optional<StringMap>& userinfo) {
    Interface().NotifyNotification(id, body, fireDate, unitInterval, userinfo);
  }
  void CancleNotification(int id) { Interface().CancleNotification(id); }
  void CancleNotificationAll() { Interface().CancleNotificationAll(); }
  bool Fastmark() { return Interface().Fastmark(); }
  void JumpComment() { Interface().JumpComment(); }
  std::string GetRedPacketSwitch() { return Interface().GetRedPacketSwitch(); }

 private:
  void init() override;
};

}  // namespace Zeph
