/*
 * Passes open and close requests for one advert placement to the advert manager and remembers in
 * isOpenYs which came last. Views that must not carry the advert close it on opening and reopen it
 * on closing, through the same two methods.
 */
#include "game/progression/screens/native_ad_manger.h"

#include "bridge/adverts/ad_manager.h"
#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr char kPlacement[] = "load_msg";

}  // namespace

void NativeAdManger::Describe(engine::TypeBuilder<NativeAdManger>& type) {
  type.Field("ysPlane", &NativeAdManger::ysPlane)
      .Field("openYsViewNum", &NativeAdManger::openYsViewNum)
      .Field("noOpenYsViewNum", &NativeAdManger::noOpenYsViewNum)
      .Field("isOpenYs", &NativeAdManger::isOpenYs)
      .Operation("OpenNativeAd", &NativeAdManger::OpenNativeAd)
      .Operation("CloseNativeAd", &NativeAdManger::CloseNativeAd)
      .Operation("ClearNativeAd", &NativeAdManger::ClearNativeAd)
      .Operation("OpenNoYsView", &NativeAdManger::OpenNoYsView)
      .Operation("CloseNoYsView", &NativeAdManger::CloseNoYsView);
}

void NativeAdManger::OnWake() {
  // Keeping an object keeps its root, and that must not be the rest of the home screen.
  GetTransform().SetParent({});
  KeepAcrossScenes();
}

void NativeAdManger::OpenNativeAd() {
  Zeph::ADManager::Instance()->OpenNativeAd(ysPlane, kPlacement);
  isOpenYs = true;
}

// Closes without looking at isOpenYs, so it may be called when nothing was opened.
void NativeAdManger::CloseNativeAd() {
  Zeph::ADManager::Instance()->CloseAd(kPlacement);
  isOpenYs = false;
}

// The flag check keeps a repeated clear from sending another close request, and leaves both
// counters as they are.
void NativeAdManger::ClearNativeAd() {
  if (!isOpenYs) return;
  engine::Log::Info("清理原生");
  CloseNativeAd();
  openYsViewNum = noOpenYsViewNum = 0;
}
