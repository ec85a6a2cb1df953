#pragma once

#include "bridge/kit/android_bridge.h"
#include "bridge/promotion/xyx_base.h"

namespace Zeph {

/// The cross-promotion calls as the host spells them.
class XyxAndroid final : public XyxBase {
 public:
  void OpenMiniProgram(const std::string& userName, const std::string& path) override {
    AndroidBridge::Instance().CallFun("openMiniProgram", {userName, path});
  }
  void DownloadApp(const std::string& url) override { AndroidBridge::Instance().CallFun("downloadApp", {url}); }
  std::string NativeGetConfigString() override {
    return AndroidBridge::Instance().CallFun<std::string>("nativeGetConfigString");
  }
  void Exposure(const std::string& reportUrl, const std::string& icon) override {
    AndroidBridge::Instance().CallFun("exposure", {reportUrl, icon});
  }
  std::optional<PushList> LoadRemoteData() override;
};

}  // namespace Zeph
