#pragma once

#include <functional>

#include "bridge/adverts/ad_base.h"
#include "bridge/kit/bridge_singleton.h"

namespace engine {
class RectTransform;
}

namespace Zeph {

/// The game's adverts. The host shows them, and reports the end of each to this component's object.
class ADManager final : public Extend::BridgeSingleton<ADManager, ADBase> {
 public:
  static void Describe(engine::TypeBuilder<ADManager>& type);

  /// Gets true when the advert was watched to its end. It runs seconds later: capture a `Ref`, never `this`.
  using Completion = std::function<void(bool completed)>;
  using ClickListener = std::function<void(const std::string& adName)>;

  bool IsAdReady(const std::string& adName);

  /// Shows a rewarded advert, with the game muted, or without a callback an interstitial. When the advert is not ready,
  /// nothing is shown and the callback never runs.
  void OpenAd(const std::string& adName, Completion callBackFun = nullptr);

  /// Callbacks under one name run in order, all with the next outcome.
  void AddCallBackFun(const std::string& adName, Completion callBackFun);

  /// Shows a native advert over `rect` and its children, until `CloseAd`. Does nothing outside a canvas.
  void OpenNativeAd(engine::Ref<engine::RectTransform> rect, const std::string& adName);

  /// The same, in the units of a canvas of `winSizeW` by `winSizeH`, from its top left.
  void OpenAd(const std::string& adName, int width, int height, int x, int y, int winSizeW, int winSizeH);

  /// The same, in screen pixels.
  void OpenAd(const std::string& adName, int width, int height, int x, int y) {
    Interface().OpenAd(adName, width, height, x, y);
  }
  void CloseAd(const std::string& adName);

  bool IsAdBeOpenInLevel(const std::string& adName, int level) { return Interface().IsAdBeOpenInLevel(adName, level); }
  std::string GetAdPositionParam(const std::string& adName, const std::string& param) {
    return Interface().GetAdPositionParam(adName, param);
  }
  bool IsAdTypeExist(const std::string& adType) { return Interface().IsAdTypeExist(adType); }
  int GetVideoLimitOpenNum() { return Interface().GetVideoLimitOpenNum(); }

  void RegisterAdClickedCallFun(ClickListener listener) { adClickFun = std::move(listener); }
  void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }

  /// Host message: the advert's name, '#', and true or false. Throws `FormatError` for anything else.
  void VideoCallBack(const std::string& param);

  /// Host message.
  void AdClicked(const std::string& adName);

 private:
  void init() override;

  engine::OrderedMap<std::string, std::vector<Completion>> callFunDt;
  ClickListener adClickFun;
};

}  // namespace Zeph
