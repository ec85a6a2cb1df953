#pragma once

#include <string>

#include "engine/reflect/type.h"

namespace Zeph {

/// The tool calls of a platform, with the answers of one that has no host.
class ToolBase {
 public:
  static void Describe(engine::TypeBuilder<ToolBase>& /*type*/) {}

  virtual ~ToolBase() = default;

  virtual void init() {}
  virtual void ShockPhone() {}
  virtual void ApplicationExit() {}
  virtual void SetKeyEnable() {}
  virtual void ShowToast(const std::string& /*str*/) {}
};

/// The desktop object. Does nothing.
class ToolPc final : public ToolBase {};

}  // namespace Zeph
