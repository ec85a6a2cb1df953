#pragma once

#include "framework/data/store/vkt_settings.h"

namespace Corvana::Tools::UI {

/// The build symbol of 3D objects in the interface.
class Renderer3DVKTSettings final : public VKTSettings {
 public:
  std::string GetAmbitFlagName() const override { return "VKT_RENDERER_3D"; }
};

}  // namespace Corvana::Tools::UI
