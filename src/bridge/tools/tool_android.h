/*
 * Forwards vibration, exit, key handling and toast requests to the Android host by method name. On
 * the desktop the inherited empty bodies of `ToolBase` take the place of these overrides.
 */
#pragma once

#include "bridge/kit/android_bridge.h"
#include "bridge/tools/tool_base.h"

namespace Zeph {

/// The tool calls as the host spells them.
class ToolAndroid final : public ToolBase {
 public:
  void ShockPhone() override { AndroidBridge::Instance().CallFun("shockPhone"); }
  void ApplicationExit() override { AndroidBridge::Instance().CallFun("applicationExit"); }
  void SetKeyEnable() override { AndroidBridge::Instance().CallFun("setKeyEnable"); }
  void ShowToast(const std::string& str) override { AndroidBridge::Instance().CallFun("showToast", {str}); }
};

}  // namespace Zeph
