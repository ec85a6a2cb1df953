#pragma once

#include "bridge/kit/bridge_singleton.h"
#include "bridge/store/pay_base.h"

namespace Zeph {

/// The host's exit dialog, more-games page and store pages.
class PayManager final : public Extend::BridgeSingleton<PayManager, PayBase> {
 public:
  static void Describe(engine::TypeBuilder<PayManager>& type);

  /// Whether the host has an exit dialog of its own.
  bool IsSupportExit() { return Interface().IsSupportExit(); }
  void OpenExitGame() { Interface().OpenExitGame(); }
  /// Whether the host has a more-games page.
  bool IsMoreGameBtn() { return Interface().IsMoreGameBtn(); }
  void OpenMoreGame() { Interface().OpenMoreGame(); }
  void OpenMarket(const std::string& packageName) { Interface().OpenMarket(packageName); }
  /// Opens the game's rating page in the store.
  void OpenAppraise() { Interface().OpenAppraise(); }

  /// Opens the host's exit dialog or, without one, the "ExitPanel" of every canvas.
  void ShowExitPanel();

 private:
  void init() override;
};

}  // namespace Zeph
