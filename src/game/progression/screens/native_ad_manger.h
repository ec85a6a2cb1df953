#pragma once

#include "framework/core/runtime/singleton_behaviour.h"

namespace engine {
class RectTransform;
}  // namespace engine

/// Opens and closes the host's native advert over a rectangle of the interface.
class NativeAdManger final : public SingletonBehaviour<NativeAdManger> {
 public:
  static void Describe(engine::TypeBuilder<NativeAdManger>& type);

  void OpenNativeAd();
  void CloseNativeAd();
  /// Closes the advert only if it is open.
  void ClearNativeAd();
  /// For a view that must not carry the advert, as it opens and as it closes.
  void OpenNoYsView() { CloseNativeAd(); }
  void CloseNoYsView() { OpenNativeAd(); }

 private:
  void OnWake() override;

  engine::Ref<engine::RectTransform> ysPlane;
  int openYsViewNum = 0;
  int noOpenYsViewNum = 0;
  bool isOpenYs = false;
};
