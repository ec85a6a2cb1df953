#pragma once

#include <vector>

#include "services/analytics/analytics_config_template.h"

namespace Corvana::Services::ExternalServices::Analytics {

/// The settings of all providers: the asset "Analytics/AnalyticsConfig", completed with defaults.
class AnalyticsProviderConfig final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsProviderConfig>& type);

  static engine::Ref<AnalyticsProviderConfig> Instance();

  /// Leaves exactly one template of each registered class in `configurations`, in the order of registration.
  void SetupConfiguration();

  std::vector<engine::Ref<AnalyticsConfigTemplate>> configurations;
};

}  // namespace Corvana::Services::ExternalServices::Analytics
