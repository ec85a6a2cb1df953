#pragma once

#include "framework/core/runtime/settings_asset_singleton.h"

namespace Corvana::Services::Nimbrel {

/// The store accounts from which the table of `BuildTeam` is made.
class BuildTeamSettings final : public Tools::HarbekData::SettingsAssetSingleton<BuildTeamSettings> {
 public:
  struct Account {
    static void Describe(engine::TypeBuilder<Account>& type);

    std::string AppleId;
    std::string ItcTeamId;
    std::string TeamId;
  };

  /// An individual who publishes under an account of their own.
  struct Holder {
    static void Describe(engine::TypeBuilder<Holder>& type);

    std::string Name;
    std::string BuildCompany;
    Account account;
    std::optional<std::string> splashScreen;  ///< A file's name; none for the default picture.
  };

  static void Describe(engine::TypeBuilder<BuildTeamSettings>& type);
  void OnInit() override {}

  Account maker;
  std::vector<Holder> holders;
};

}  // namespace Corvana::Services::Nimbrel
