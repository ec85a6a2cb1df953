#include "framework/data/backoffice/tooling/build_team.h"

#include "engine/base/text.h"
#include "framework/data/backoffice/applications/application_controller.h"
#include "framework/data/backoffice/tooling/build_team_settings.h"
#include "framework/data/backoffice/tooling/fastlane_file_generator.h"

namespace Corvana::Services::Nimbrel {
namespace {

struct Table {
  Table() {
    const auto settings = BuildTeamSettings::Instance();
    teams.emplace_back("Default Team", "default", "default", "default", "default", SplashScreenTeam::Default());
    for (const auto& [name, company, account, picture] : settings->holders) {
      teams.emplace_back(name, company, account.AppleId, account.ItcTeamId, account.TeamId,
                         picture ? SplashScreenTeam::OfPicture(*picture) : SplashScreenTeam::Default());
    }
    const BuildTeamSettings::Account& maker = settings->maker;
    teams.emplace_back("CORVANA", maker.AppleId, maker.ItcTeamId, maker.TeamId, SplashScreenTeam::Corvana());
  }

  std::vector<BuildTeam> teams;
};

}  // namespace

BuildTeam::BuildTeam(std::string name, std::string buildCompany, std::string appleId, std::string itcTeamId,
                     std::string teamId, SplashScreenTeam splashScreen)
    : AppleId(std::move(appleId)),
      ItcTeamId(std::move(itcTeamId)),
      TeamId(std::move(teamId)),
      Name(std::move(name)),
      BuildCompany(std::move(buildCompany)),
      SplashScreen(std::move(splashScreen)) {}

BuildTeam::BuildTeam(const std::string& name, std::string appleId, std::string itcTeamId, std::string teamId,
                     SplashScreenTeam splashScreen)
    : BuildTeam(name, engine::ReplaceAll(engine::ToLower(name), " ", ""), std::move(appleId), std::move(itcTeamId),
                std::move(teamId), std::move(splashScreen)) {}

const std::vector<BuildTeam>& BuildTeam::orderedList() { return engine::Global<Table>().teams; }

const BuildTeam* BuildTeam::FindBuildTeam(const std::optional<std::string>& name) {
  for (const BuildTeam& team : orderedList()) {
    if (team.Name == name) return &team;
  }
  return nullptr;
}

engine::OrderedMap<std::string, std::string> BuildTeam::GetDictionary() {
  engine::OrderedMap<std::string, std::string> names;
  for (const BuildTeam& team : orderedList()) names[team.Name] = team.Name;
  return names;
}

bool BuildTeam::LoadApplication() const {
  const ApplicationPtr application = ApplicationController::GetSelectedApplication();
  if (application) CreateFastLaneFiles(*application);
  return static_cast<bool>(application);
}

void BuildTeam::CreateFastLaneFiles(const Application& application) const {
  namespace Generator = DevTools::FastFile::FastlaneFileGenerator;
  Generator::CreateFastFile(application, BuildCompany, FastFilePath);
  Generator::CreateAppFile(application.StoreConfig->iOSBundleId.value_or(""), AppleId, ItcTeamId, TeamId, AppFilePath);
}

}  // namespace Corvana::Services::Nimbrel
