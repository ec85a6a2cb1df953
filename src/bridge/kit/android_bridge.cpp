#include "bridge/kit/android_bridge.h"

namespace Zeph {

void AndroidBridge::OnSingletonInit() {
  curActivity = engine::CurrentHost();
  if (!curActivity) throw engine::HostError("AndroidManger curActivity is null !");
}

engine::HostValue DicToMap(const std::optional<StringMap>& dictionary) {
  if (!dictionary || !engine::CurrentHost()) return {};
  return *dictionary;
}

}  // namespace Zeph
