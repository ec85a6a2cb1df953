#pragma once

#include "bridge/kit/bridge_singleton.h"
#include "bridge/tools/tool_base.h"

namespace Zeph {

/// Small favours of the host: vibration, leaving, key handling and toasts.
class ToolManager final : public Extend::BridgeSingleton<ToolManager, ToolBase> {
 public:
  static void Describe(engine::TypeBuilder<ToolManager>& type);

  void ShockPhone() { Interface().ShockPhone(); }
  void ApplicationExit() { Interface().ApplicationExit(); }
  void SetKeyEnable() { Interface().SetKeyEnable(); }
  void ShowToast(const std::string& str) { Interface().ShowToast(str); }

 private:
  void init() override;
};

}  // namespace Zeph
