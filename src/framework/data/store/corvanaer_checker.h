#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Corvana::Services::ExternalServices::CorvanaerChecker {

/// Who counts as staff on a store install.
class IsCorvanaerSettings final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<IsCorvanaerSettings>& type);

  bool EnforceAndroid = false;               ///< Everybody does; an overlay then warns against shipping the build.
  std::vector<std::string> StaffAccountIds;  ///< As the platform's game services give them.
};

/// Decides whether this install belongs to the maker's staff.
namespace CorvanaerChecker {

enum class InstallSource : std::int32_t { Editor = -1, Debug = 0, Test = 1, Store = 2, Unknown = 9999 };

/// True for editor, developer and ad-hoc installs, and on any other for a listed account.
bool IsCorvanaer(std::string_view accountId = {});

/// `Debug` whenever staff mode is forced.
InstallSource GetInstallSource();
bool IsEnforcedOnAndroid();

/// Runs after the first scene has loaded, and shows the warning when staff mode is forced.
void OnGameStartStatic();

}  // namespace CorvanaerChecker

}  // namespace Corvana::Services::ExternalServices::CorvanaerChecker
