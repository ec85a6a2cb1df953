/*
 * Forwards exit and store calls to the Android host by method name. The two questions wait for the
 * host's answer, while the other calls return nothing.
 */
#pragma once

#include "bridge/kit/android_bridge.h"
#include "bridge/store/pay_base.h"

namespace Zeph {

/// The exit and store calls as the host spells them.
class PayAndroid final : public PayBase {
 public:
  // `CallFun<bool>` brings back the host's own answer, in place of the fixed true in `PayBase`.
  // `PayManager::ShowExitPanel` branches on it.
  bool IsSupportExit() override { return AndroidBridge::Instance().CallFun<bool>("isSupportExit"); }
  void OpenExitGame() override { AndroidBridge::Instance().CallFun("openExitGame"); }
  bool IsMoreGameBtn() override { return AndroidBridge::Instance().CallFun<bool>("isMoreGameBtn"); }
  void OpenMoreGame() override { AndroidBridge::Instance().CallFun("openMoreGame"); }
  void OpenMarket(const std::string& packageName) override {
    AndroidBridge::Instance().CallFun("openMarket", {packageName});
  }
  void OpenAppraise() override { AndroidBridge::Instance().CallFun("openAppraise"); }
};

}  // namespace Zeph
