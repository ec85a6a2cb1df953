/*
 * Registers the operations that can be reached by name and selects the platform's tool object;
 * `SetKeyEnable` is not among those registered.
 */
#include "bridge/tools/tool_manager.h"

#include "bridge/tools/tool_android.h"

namespace Zeph {

void ToolManager::Describe(engine::TypeBuilder<ToolManager>& type) {
  type.Operation("ShockPhone", &ToolManager::ShockPhone)
      .Operation("ApplicationExit", &ToolManager::ApplicationExit)
      .Operation("ShowToast", &ToolManager::ShowToast);
}

void ToolManager::init() { EnsureInterface<ToolAndroid, ToolPc>(); }

}  // namespace Zeph
