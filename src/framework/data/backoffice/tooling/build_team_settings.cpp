#include "framework/data/backoffice/tooling/build_team_settings.h"

namespace Corvana::Services::Nimbrel {

void BuildTeamSettings::Account::Describe(engine::TypeBuilder<Account>& type) {
  type.Field("AppleId", &Account::AppleId).Field("ItcTeamId", &Account::ItcTeamId).Field("TeamId", &Account::TeamId);
}

void BuildTeamSettings::Holder::Describe(engine::TypeBuilder<Holder>& type) {
  type.Field("Name", &Holder::Name)
      .Field("BuildCompany", &Holder::BuildCompany)
      .Field("account", &Holder::account)
      .Field("splashScreen", &Holder::splashScreen);
}

void BuildTeamSettings::Describe(engine::TypeBuilder<BuildTeamSettings>& type) {
  type.Field("maker", &BuildTeamSettings::maker).Field("holders", &BuildTeamSettings::holders);
}

}  // namespace Corvana::Services::Nimbrel
