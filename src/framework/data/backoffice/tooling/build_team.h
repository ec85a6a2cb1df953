#pragma once

#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "framework/data/backoffice/tooling/splash_screen_team.h"

namespace Corvana::Services::Nimbrel {

class Application;

/// The store accounts under which a build is published.
class BuildTeam {
 public:
  /// From the working directory, which is the project's folder.
  static constexpr char FastFileDir[] = "fastlane";
  static constexpr char AppFilePath[] = "fastlane/Appfile";
  static constexpr char FastFilePath[] = "fastlane/Fastfile";

  BuildTeam(std::string name, std::string buildCompany, std::string appleId, std::string itcTeamId, std::string teamId,
            SplashScreenTeam splashScreen);

  /// `BuildCompany` is the name in lower case, without its blanks.
  BuildTeam(const std::string& name, std::string appleId, std::string itcTeamId, std::string teamId,
            SplashScreenTeam splashScreen);

  /// The default team, those of `BuildTeamSettings`, and the maker's own. Made once.
  static const std::vector<BuildTeam>& orderedList();
  static const BuildTeam& DefaultTeam() { return orderedList().front(); }
  static const BuildTeam& Corvana() { return orderedList().back(); }

  /// By the exact name; null when there is none.
  static const BuildTeam* FindBuildTeam(const std::optional<std::string>& name);
  static bool IsCorvanaName(const std::optional<std::string>& name) { return name == Corvana().Name; }

  /// Every name as both key and value: the choices of a selection list.
  static engine::OrderedMap<std::string, std::string> GetDictionary();

  /// Writes the build files of the selected application; false when none is selected.
  bool LoadApplication() const;
  void CreateFastLaneFiles(const Application& application) const;

  std::string AppleId;    ///< The account's e-mail address.
  std::string ItcTeamId;  ///< The store's team number.
  std::string TeamId;     ///< The developer team's identifier.
  std::string Name;
  std::string BuildCompany;  ///< Names the branch that holds the team's certificates.
  SplashScreenTeam SplashScreen;
};

}  // namespace Corvana::Services::Nimbrel
