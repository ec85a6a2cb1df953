/*
 * Selects the platform's store object and decides who shows the exit dialog, the host or the
 * game's own canvases.
 */
#include "bridge/store/pay_manager.h"

#include "bridge/kit/sys.h"
#include "bridge/store/pay_android.h"
#include "engine/ui/canvas.h"

namespace Zeph {

void PayManager::Describe(engine::TypeBuilder<PayManager>& type) {
  type.Operation("OpenMoreGame", &PayManager::OpenMoreGame)
      .Operation("OpenAppraise", &PayManager::OpenAppraise)
      .Operation("ShowExitPanel", &PayManager::ShowExitPanel);
}

void PayManager::init() { EnsureInterface<PayAndroid, PayPc>(); }

void PayManager::ShowExitPanel() {
  // The host's dialog replaces the game's panels, so the search below is skipped. `PayPc` answers
  // false and therefore reaches it.
  if (IsSupportExit()) return OpenExitGame();
  // Inactive canvases are searched too. One without an "ExitPanel" is passed over, and the loop
  // goes on after a match, so several panels can open.
  for (const auto& canvas : engine::FindObjectsOfType<engine::Canvas>(engine::Inactive::Include)) {
    if (!canvas) continue;
    if (const auto panel = Extend::Sys::FindChild(canvas->GetTransform(), "ExitPanel")) panel->Owner().SetActive(true);
  }
}

}  // namespace Zeph
