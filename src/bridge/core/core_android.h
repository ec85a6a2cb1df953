/*
 * Passes the general calls to the host through `AndroidBridge`, each as a method name in text with
 * its arguments in order. Calls with an answer name its type as the template argument; the others
 * expect none. What is not overridden here keeps the answer of `CoreBase`: `Fastmark` gives false,
 * while `JumpComment` and `CancleNotificationAll` do nothing.
 */
#pragma once

#include "bridge/core/core_base.h"
#include "bridge/kit/android_bridge.h"

namespace Zeph {

/// The general calls as the host spells them.
class CoreAndroid final : public CoreBase {
 public:
  // This text, not the C++ name, is what reaches the host. Renaming the method here is harmless to
  // the host, but changing the text asks it for another method.
  void OpenActivityPage() override { AndroidBridge::Instance().CallFun("openActivityPage"); }
  void OpenActivityNotice() override { AndroidBridge::Instance().CallFun("openActivityNotice"); }
  void OpenRank() override { AndroidBridge::Instance().CallFun("openRank"); }
  void OpenUserAgreement() override { AndroidBridge::Instance().CallFun("openUserAgreement"); }
  void OpenPrivacyPolicy() override { AndroidBridge::Instance().CallFun("openPrivacyPolicy"); }
  void OpenUserAgreementByWeb() override { AndroidBridge::Instance().CallFun("openUserAgreementByWeb"); }
  void OpenUserAgreementNoCompany() override { AndroidBridge::Instance().CallFun("openUserAgreementNoCompany"); }
  void OpenFeedback() override { AndroidBridge::Instance().CallFun("openFeedback"); }
  void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) override {
    // The host gets the values by position. Four of the five are plain integers, so swapping two
    // would still compile and send the wrong figures.
    AndroidBridge::Instance().CallFun("sumbitRankData", {userId, level, score, usedCoins, leftCoins});
  }
  void SetGameName(const std::string& gameName) override {
    AndroidBridge::Instance().CallFun("setGameName", {gameName});
  }
  std::string GetChannel() override { return AndroidBridge::Instance().CallFun<std::string>("getChannel"); }
  std::string GetPrjid() override { return AndroidBridge::Instance().CallFun<std::string>("getPrjid"); }
  std::string GetAppid() override { return AndroidBridge::Instance().CallFun<std::string>("getAppid"); }
  std::string GetLsn() override { return AndroidBridge::Instance().CallFun<std::string>("getLsn"); }
  std::string GetUuid() override { return AndroidBridge::Instance().CallFun<std::string>("getUuid"); }
  std::string GetImsi() override { return AndroidBridge::Instance().CallFun<std::string>("getImsi"); }
  std::string GetImei() override { return AndroidBridge::Instance().CallFun<std::string>("getImei"); }
  std::string GetAppkey() override { return AndroidBridge::Instance().CallFun<std::string>("getAppkey"); }
  // An answer read as a number, unlike the text answers around it; without a host the base gives
  // -1 instead.
  int GetNetState() override { return AndroidBridge::Instance().CallFun<int>("getNetState"); }
  // The host's name for this differs from the C++ one, so it cannot be derived by lowering the
  // first letter.
  std::string GetPackageName() override { return AndroidBridge::Instance().CallFun<std::string>("getPkgName"); }
  std::string GetVerName() override { return AndroidBridge::Instance().CallFun<std::string>("getVerName"); }
  bool GetAuditSwitch() override { return AndroidBridge::Instance().CallFun<bool>("getAuditSwitch"); }
  std::string GetCustomSwitch(const std::string& key) override {
    // The key travels as an argument, so a new switch needs no new method here.
    return AndroidBridge::Instance().CallFun<std::string>("getCustomSwitch", {key});
  }
  void OpenInnerUrl(const std::string& url) override { AndroidBridge::Instance().CallFun("openInnerUrl", {url}); }
  void OpenDialogWeb(const std::string& url, const std::string& title) override {
    AndroidBridge::Instance().CallFun("openDialogWeb", {url, title});
  }
  void OpenActivityWeb(const std::string& url, const std::string& title) override {
    AndroidBridge::Instance().CallFun("openActivityWeb", {url, title});
  }
  void NotifyNotification(int id, const std::string& body, std::int64_t fireDate, int unitInterval,
                          const std::optional<StringMap>& userinfo) override {
    // The optional map goes through `DicToMap` whether or not it holds anything, so the host is
    // called with five arguments in every case.
    AndroidBridge::Instance().CallFun("notifyNotification", {id, body, fireDate, unitInterval, DicToMap(userinfo)});
  }
  // Takes the same kind of id that `NotifyNotification` sends, which is how a caller names the
  // notification to cancel.
  void CancleNotification(int id) override { AndroidBridge::Instance().CallFun("cancleNotification", {id}); }
  std::string GetRedPacketSwitch() override {
    return AndroidBridge::Instance().CallFun<std::string>("getRedPacketSwitch");
  }
};

}  // namespace Zeph
