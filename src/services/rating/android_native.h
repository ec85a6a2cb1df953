/*
 * Gives each method of the popup plug-in a typed function that forwards its texts, in order, to
 * `CallStatic`.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/host.h"

namespace Corvana::Services::MetaGame::Rating::AndroidNative {

/// Calls the host's popup plug-in. A failure, the lack of a host included, is logged and goes no further.
void CallStatic(std::string_view methodName, const engine::HostArguments& args);

// The buttons are answered by index: rate is 0, remind 1 and declined 2 in `OnRatePopUpCallBack`.
inline void showRateUsPopUP(const std::string& title, const std::string& message, const std::string& rate,
                            const std::string& remind, const std::string& declined) {
  CallStatic("ShowRatePopup", {title, message, rate, remind, declined});
}

// Yes comes back as 0 and no as 1.
inline void showDialog(const std::string& title, const std::string& message, const std::string& yes,
                       const std::string& no) {
  CallStatic("ShowDialogPopup", {title, message, yes, no});
}

inline void showMessage(const std::string& title, const std::string& message, const std::string& ok) {
  CallStatic("ShowMessagePopup", {title, message, ok});
}

// Returns nothing, so a caller learns of a failure only from the log.
inline void RedirectToAppStoreRatingPage(const std::string& appLink) { CallStatic("OpenAppRatingPage", {appLink}); }

inline void RedirectToWebPage(const std::string& urlString) { CallStatic("OpenWebPage", {urlString}); }

}  // namespace Corvana::Services::MetaGame::Rating::AndroidNative
