/*
 * Passes each advert call to the host through `AndroidBridge`, naming the host's method as text
 * and listing its arguments in order. Calls that expect an answer give its type as the template
 * argument. The compiler checks neither the name nor the argument list against the host, so both
 * must change together with it.
 */
#pragma once

#include "bridge/adverts/ad_base.h"
#include "bridge/kit/android_bridge.h"

namespace Zeph {

/// The advert calls as the host spells them.
class ADAndroid final : public ADBase {
 public:
  void OpenAd(const std::string& adName) override { AndroidBridge::Instance().CallFun("openAd", {adName}); }
  void OpenAd(const std::string& adName, int width, int height, int x, int y) override {
    // Native adverts go to a host method of their own. The size comes before the corner, in the
    // order `ADManager` passes them.
    AndroidBridge::Instance().CallFun("openYsAd", {adName, width, height, x, y});
  }
  void CloseAd(const std::string& adName) override { AndroidBridge::Instance().CallFun("closeAd", {adName}); }
  bool IsAdReady(const std::string& adName) override {
    return AndroidBridge::Instance().CallFun<bool>("isAdReady", {adName});
  }
  bool IsAdBeOpenInLevel(const std::string& adName, int level) override {
    return AndroidBridge::Instance().CallFun<bool>("isAdBeOpenInLevel", {adName, level});
  }
  std::string GetAdPositionParam(const std::string& adName, const std::string& param) override {
    return AndroidBridge::Instance().CallFun<std::string>("getAdPositionParam", {adName, param});
  }
  bool IsAdTypeExist(const std::string& adType) override {
    return AndroidBridge::Instance().CallFun<bool>("isAdTypeExist", {adType});
  }
  int GetVideoLimitOpenNum() override { return AndroidBridge::Instance().CallFun<int>("getVideoLimitOpenNum"); }
};

}  // namespace Zeph
