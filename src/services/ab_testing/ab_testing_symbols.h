#pragma once

#include "framework/data/store/vkt_settings.h"

namespace Corvana::VKT::ABTesting {

/// The build symbol of the A/B tests.
class ABTestingSymbols final : public VKTSettings {
 public:
  std::string GetAmbitFlagName() const override { return "VKT_AB_TESTING"; }
};

}  // namespace Corvana::VKT::ABTesting
