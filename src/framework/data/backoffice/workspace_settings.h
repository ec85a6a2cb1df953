#pragma once

#include <cstdint>

#include "framework/core/json/json_ptr.h"
#include "framework/core/runtime/settings_asset_singleton.h"

namespace Corvana::Services::Nimbrel {

class BuildTeam;

/// Which back office the project talks to, and with which team and symbols it is built.
class WorkspaceSettings final : public Tools::HarbekData::SettingsAssetSingleton<WorkspaceSettings> {
 public:
  /// The names are stored: the cache puts them in front of its keys.
  enum class ENVIRONMENT : std::int32_t {
    PRODUCTION,
    LOCAL,  ///< A server on a developer's machine.
  };

  static constexpr char CACHE_KEY[] = "WORKSPACE_SETTINGS";

  static void Describe(engine::TypeBuilder<WorkspaceSettings>& type);

  WorkspaceSettings() = default;
  explicit WorkspaceSettings(const Libs::JSON::JSONObjectPtr& json) { Init(json); }

  /// The instance, after bringing the build symbols up to date with it.
  static engine::Ref<WorkspaceSettings> Get();

  /// The game always talks to production, whatever the settings say.
  static ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }

  /// The back office's base address, without a final slash; by default that of `Environment`.
  std::string GetUrl(std::optional<ENVIRONMENT> environment = {}) const;
  std::string GetEnvironmentSymbol() const;

  /// Null when no team has the name.
  const BuildTeam* GetBuildTeam() const;
  bool IsOnCorvanaTeam() const;

  /// Takes the members that are present, and "customSymbols" as an array of names.
  void Init(const Libs::JSON::JSONObjectPtr& json);

  /// `Init`, then derives the build symbols. Here "customSymbols" may also be an object that switches each on or off.
  void Save(const Libs::JSON::JSONObjectPtr& json = nullptr);

  void OnInit() override {}

  ENVIRONMENT Environment = ENVIRONMENT::PRODUCTION;
  std::string LocalIP;        ///< An address or a host name.
  int RequestTimeout = 5000;  ///< Seconds.
  std::vector<std::string> CustomSymbols;
  std::optional<std::string> BuildTeamName;
  std::string ProductionHost;  ///< Always reached over HTTPS.
  int LocalPort = 3000;
};

void Describe(engine::TypeBuilder<WorkspaceSettings::ENVIRONMENT>& type);

}  // namespace Corvana::Services::Nimbrel
