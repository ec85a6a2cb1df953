/*
 * Describes the settings classes to the engine's type system by pairing members with string names.
 * The template describes the four shared fields once, and the two services that have settings of
 * their own add theirs on top.
 */
#include "services/analytics/analytics_config_template.h"

namespace Corvana::Services::ExternalServices::Analytics {

void AnalyticsConfigTemplate::Describe(engine::TypeBuilder<AnalyticsConfigTemplate>& type) {
  type.Field("name", &AnalyticsConfigTemplate::name)
      .Field("linkToMenu", &AnalyticsConfigTemplate::linkToMenu)
      .Field("useForGamePlay", &AnalyticsConfigTemplate::useForGamePlay)
      .Field("useForUA", &AnalyticsConfigTemplate::useForUA);
}

// The base is named first so that the shared fields need not be listed again; only what this class
// adds follows.
void AdjustAnalyticsConfig::Describe(engine::TypeBuilder<AdjustAnalyticsConfig>& type) {
  type.Base<AnalyticsConfigTemplate>()
      .Field("ForProduction", &AdjustAnalyticsConfig::ForProduction)
      .Field("AdjustAppTokenIOS", &AdjustAnalyticsConfig::AdjustAppTokenIOS)
      .Field("AdjustAppTokenAndroid", &AdjustAnalyticsConfig::AdjustAppTokenAndroid);
}

void AmplitudeAnalyticsConfig::Describe(engine::TypeBuilder<AmplitudeAnalyticsConfig>& type) {
  type.Base<AnalyticsConfigTemplate>().Field("amplitudeApiKey", &AmplitudeAnalyticsConfig::amplitudeApiKey);
}

}  // namespace Corvana::Services::ExternalServices::Analytics
