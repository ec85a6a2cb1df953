#include "framework/data/backoffice/workspace_settings.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "framework/core/json/json.h"
#include "framework/data/backoffice/tooling/build_team.h"
#include "framework/data/backoffice/tooling/symbols_manager.h"

namespace Corvana::Services::Nimbrel {

using namespace Libs::JSON;

void Describe(engine::TypeBuilder<WorkspaceSettings::ENVIRONMENT>& type) {
  using enum WorkspaceSettings::ENVIRONMENT;
  type.Value("PRODUCTION", PRODUCTION).Value("LOCAL", LOCAL);
}

void WorkspaceSettings::Describe(engine::TypeBuilder<WorkspaceSettings>& type) {
  type.Field("Environment", &WorkspaceSettings::Environment)
      .Field("LocalIP", &WorkspaceSettings::LocalIP)
      .Field("RequestTimeout", &WorkspaceSettings::RequestTimeout)
      .Field("CustomSymbols", &WorkspaceSettings::CustomSymbols)
      .Field("BuildTeamName", &WorkspaceSettings::BuildTeamName)
      .Field("ProductionHost", &WorkspaceSettings::ProductionHost)
      .Field("LocalPort", &WorkspaceSettings::LocalPort);
}

engine::Ref<WorkspaceSettings> WorkspaceSettings::Get() {
  Instance()->Save();
  return Instance();
}

std::string WorkspaceSettings::GetUrl(std::optional<ENVIRONMENT> environment) const {
  switch (environment.value_or(Environment)) {
    case ENVIRONMENT::LOCAL: return fmt::format("http://{}:{}", LocalIP, LocalPort);
    case ENVIRONMENT::PRODUCTION:
      // An address without a host would be read as one whose host is the start of its path.
      if (ProductionHost.empty()) throw engine::InvalidOperationError("The workspace names no ProductionHost");
      return "https://" + ProductionHost;
  }
  throw engine::InvalidOperationError(
      "You have to specifie your environment in the Corvana Admin Editor Settings Window.");
}

std::string WorkspaceSettings::GetEnvironmentSymbol() const {
  switch (Environment) {
    case ENVIRONMENT::PRODUCTION: return "QZ_PRODUCTION";
    case ENVIRONMENT::LOCAL: return "QZ_LOCAL";
  }
  return {};
}

const BuildTeam* WorkspaceSettings::GetBuildTeam() const { return BuildTeam::FindBuildTeam(BuildTeamName); }

bool WorkspaceSettings::IsOnCorvanaTeam() const { return BuildTeam::IsCorvanaName(BuildTeamName); }

void WorkspaceSettings::Init(const JSONObjectPtr& json) {
  if (!json) return;
  for (const auto& [name, value] : engine::TypeOf<ENVIRONMENT>().Enumerators()) {
    if (json["environment"].ToText() == name) Environment = static_cast<ENVIRONMENT>(value);
  }
  if (const auto address = json["localIP"]) LocalIP = address->Value();
  if (const auto timeout = json["requestTimeout"]) RequestTimeout = timeout->AsInt();
  if (const auto team = json["buildTeamName"]) BuildTeamName = team->Value();
  if (const auto names = json["customSymbols"].As<JSONArray>()) {
    CustomSymbols.clear();
    for (const JSONNodePtr& name : names->Children()) CustomSymbols.push_back(name->AsString());
  }
}

void WorkspaceSettings::Save(const JSONObjectPtr& json) {
  Init(json);
  const auto symbols = DevTools::SymbolsManager::Get();
  symbols->SetDependentSymbol("ENVIRONMENT", GetEnvironmentSymbol());
  if (const JSONObjectPtr switches = json ? json["customSymbols"].As<JSONObject>() : nullptr) {
    for (const std::string& name : std::exchange(CustomSymbols, {})) {
      if (!switches->Has(name)) symbols->RemoveIndependentSymbol(name);
    }
    for (const auto& [name, isOn] : switches->GetEnumerator()) {
      CustomSymbols.push_back(name);
      symbols->AffectIndependentSymbol(name, isOn->AsBool());
    }
  }
  symbols->Save();
}

}  // namespace Corvana::Services::Nimbrel
