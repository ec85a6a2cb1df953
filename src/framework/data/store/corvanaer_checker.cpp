/*
 * Decides whether the current install or account counts as staff, from a settings asset and the
 * device's install mode. The settings are fetched at the first question and kept. Forced staff
 * mode makes GetInstallSource report a debug install, and IsCorvanaer follows from that.
 */
#include "framework/data/store/corvanaer_checker.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/base/global.h"
#include "engine/runtime/application.h"

namespace Corvana::Services::ExternalServices::CorvanaerChecker {
namespace {

constexpr std::string_view kSettingsPath = "IsCorvanaer/IsCorvanaerSettings";
constexpr std::string_view kWarningPath = "IsCorvanaer/IsCorvanaerAndroidWarning";

struct State {
  engine::Ref<IsCorvanaerSettings> _settings;
};

const IsCorvanaerSettings& Settings() {
  auto& settings = engine::Global<State>()._settings;
  if (!settings) settings = engine::Resources::Load<IsCorvanaerSettings>(kSettingsPath);
  // Without an asset, default settings take its place: staff mode is not forced and nobody is
  // listed. The reference returned below therefore has an object behind it.
  if (!settings) settings = engine::Resources::Create<IsCorvanaerSettings>();
  return *settings;
}

}  // namespace

void IsCorvanaerSettings::Describe(engine::TypeBuilder<IsCorvanaerSettings>& type) {
  type.Field("EnforceAndroid", &IsCorvanaerSettings::EnforceAndroid)
      .Field("StaffAccountIds", &IsCorvanaerSettings::StaffAccountIds);
}

bool CorvanaerChecker::IsCorvanaer(std::string_view accountId) {
  // Relies on the order of the enum's values: Editor, Debug and Test are below Store. Unknown is
  // far above it, so an unrecognised install needs a listed account just like a store one.
  if (GetInstallSource() < InstallSource::Store) return true;
  const std::vector<std::string>& staff = Settings().StaffAccountIds;
  // An empty id is refused even if the list has an empty line.
  return !accountId.empty() && std::find(staff.begin(), staff.end(), accountId) != staff.end();
}

CorvanaerChecker::InstallSource CorvanaerChecker::GetInstallSource() {
  // Comes before the install mode, so a forced store build reports Debug as well.
  if (IsEnforcedOnAndroid()) return InstallSource::Debug;
  switch (engine::Application::Device().installMode) {
    case engine::InstallMode::Store: return InstallSource::Store;
    case engine::InstallMode::DeveloperBuild: return InstallSource::Debug;
    case engine::InstallMode::Adhoc: return InstallSource::Test;
    case engine::InstallMode::Editor: return InstallSource::Editor;
    default: return InstallSource::Unknown;
  }
}

bool CorvanaerChecker::IsEnforcedOnAndroid() { return Settings().EnforceAndroid; }

void CorvanaerChecker::OnGameStartStatic() {
  if (!IsEnforcedOnAndroid()) return;
  // If there is no warning to load, the game starts without the overlay and staff mode stays in
  // force.
  if (const auto warning = engine::Resources::Load<engine::Template>(kWarningPath)) {
    engine::KeepAcrossScenes(*engine::Instantiate(warning));
  }
}

}  // namespace Corvana::Services::ExternalServices::CorvanaerChecker
