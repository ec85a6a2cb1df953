#include "bridge/promotion/xyx_android.h"

#include "engine/base/log.h"

namespace Zeph {

std::optional<PushList> XyxAndroid::LoadRemoteData() {
  const std::string str = NativeGetConfigString();
  engine::Log::Info(" configStr : " + str);
  return DealPushData(str);
}

}  // namespace Zeph
