/*
 * Passes a popup request to the host's plug-in by method name and turns exceptions into log
 * warnings.
 */
#include "services/rating/android_native.h"

#include "framework/core/log/harbek_log.h"

namespace Corvana::Services::MetaGame::Rating::AndroidNative {

void CallStatic(std::string_view methodName, const engine::HostArguments& args) {
  try {
    engine::Host* host = engine::CurrentHost();
    // Thrown to reach the handler below, so a missing host is logged like a failed call.
    if (!host) throw engine::HostError("there is no host to show a native popup");
    host->Call("com.qor.nativepopup.PopupManager", methodName, args);
  } catch (const std::exception& error) {
    HarbekLog::LogWarning(error.what());
  }
}

}  // namespace Corvana::Services::MetaGame::Rating::AndroidNative
