/*
 * Builds the one shared settings asset on the first request and completes it. `Instance` loads the
 * asset or creates an empty one, then `SetupConfiguration` picks a template for each registered
 * class and replaces the list with the result. The asset stays in global state, so later calls
 * return it without any of this work.
 */
#include "services/analytics/analytics_provider_config.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "framework/core/tools/reflection/types_getter.h"

namespace Corvana::Services::ExternalServices::Analytics {
namespace {

using Templates = std::vector<engine::Ref<AnalyticsConfigTemplate>>;

constexpr std::string_view filePath = "Analytics";
constexpr std::string_view fileName = "AnalyticsConfig";

struct State {
  engine::Ref<AnalyticsProviderConfig> _instance;
};

// Compares exact types, so a template of a derived class is no match. Null entries are skipped,
// and an empty reference means that none was found.
engine::Ref<AnalyticsConfigTemplate> FirstOfClass(const Templates& templates, const engine::Type& type) {
  for (const auto& candidate : templates) {
    if (candidate && &candidate->GetType() == &type) return candidate;
  }
  return {};
}

}  // namespace

void AnalyticsProviderConfig::Describe(engine::TypeBuilder<AnalyticsProviderConfig>& type) {
  type.Field("configurations", &AnalyticsProviderConfig::configurations);
}

engine::Ref<AnalyticsProviderConfig> AnalyticsProviderConfig::Instance() {
  auto& instance = engine::Global<State>()._instance;
  if (!instance) {
    instance = engine::Resources::Load<AnalyticsProviderConfig>(fmt::format("{}/{}", filePath, fileName));
    // The new asset has an empty list, so its templates come from the fallbacks in
    // `SetupConfiguration`.
    if (!instance) instance = engine::Resources::Create<AnalyticsProviderConfig>(std::string(fileName));
    instance->SetupConfiguration();
  }
  return instance;
}

void AnalyticsProviderConfig::SetupConfiguration() {
  const Templates loaded = engine::Resources::Loaded<AnalyticsConfigTemplate>();
  Templates complete;
  for (const engine::Type* type :
       Tools::Ambit::PostProcess::TypesGetter::GetTypesThatInheritFrom<AnalyticsConfigTemplate>()) {
    if (type == &engine::TypeOf<AnalyticsConfigTemplate>()) continue;
    // The asset's own list comes first, then the templates already loaded, then a new one with its
    // constructor's defaults. If the list holds two of one class, the first is kept and the second
    // is dropped.
    auto chosen = FirstOfClass(configurations, *type);
    if (!chosen) chosen = FirstOfClass(loaded, *type);
    if (!chosen) chosen = static_cast<AnalyticsConfigTemplate*>(&engine::Resources::Create(*type, {}));
    chosen->OnLoaded();
    complete.push_back(chosen);
  }
  configurations = std::move(complete);
}

}  // namespace Corvana::Services::ExternalServices::Analytics
