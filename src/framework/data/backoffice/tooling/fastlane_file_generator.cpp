#include "framework/data/backoffice/tooling/fastlane_file_generator.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "framework/core/tools/text/template_string.h"
#include "framework/data/backoffice/applications/application.h"

namespace Corvana::Services::DevTools::FastFile::FastlaneFileGenerator {
namespace {

using Harbek::Tools::Class::Replacements;

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string FilledOr(const std::optional<std::string>& text, std::string fallback) {
  return text && !text->empty() ? *text : fallback;
}

/// Hides from Ruby what would end the string or start code in it, and from the template's filler the dollar sign and
/// the brace, which would start a substitution or another placeholder.
std::string AsData(std::string_view value) {
  constexpr std::string_view kSpecial = "\"\\#${";
  std::string escaped;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    const bool isPlain = byte >= ' ' && kSpecial.find(c) == kSpecial.npos;
    escaped += isPlain ? std::string(1, c) : fmt::format("\\x{:02X}", byte);
  }
  return escaped;
}

void Generate(std::string_view templateFilePath, const std::filesystem::path& file, Replacements values,
              std::filesystem::perms permissions) {
  for (auto& [key, value] : values) value = AsData(value);
  Harbek::Tools::Class::TemplateFile::replace(templateFilePath, file, values, {}, permissions);
}

}  // namespace

void CreateFastFile(const Nimbrel::Application& app, std::string_view matchBranch,
                    const std::filesystem::path& fastFilePath, std::string_view templateFilePath) {
  const Nimbrel::ApplicationStoreConfig& store = *app.StoreConfig;
  const std::string workspace = EnvironmentVariable("WORKSPACE");
  const Replacements values{
      {"APP_NAME", app.Name.value_or("")},
      {"MATCH_BRANCH", std::string(matchBranch)},
      {"IOS_APP_IDENTIFIER", store.iOSBundleId.value_or("")},
      {"PROJECT_KEY", "workspace"},
      {"PROJECT_PATH", "./Builds/iOS/Ambit-iPhone.xcworkspace"},
      {"ANDROID_APP_IDENTIFIER", store.AndroidBundleId.value_or("")},
      {"ANDROID_STORE_FILE", workspace + "/android_account_key/private_key.keystore"},
      {"ANDROID_JSON_KEY", workspace + "/android_account_key/private_key.json"},
      {"ANDROID_STORE_PASSWORD", EnvironmentVariable("ANDROID_STORE_PASSWORD")},
      {"KEY_STORE_NAME", FilledOr(store.AndroidKeyStoreName, app.Slug.value_or(""))},
      {"KEY_STORE_PASSWORD",
       FilledOr(store.AndroidKeyStorePassword, EnvironmentVariable("DEFAULT_KEY_STORE_PASSWORD"))},
  };

  const Libs::JSON::JSONObjectPtr shown = app.ToJSON();
  shown["storeConfig"]->Remove(Nimbrel::ApplicationStoreConfig::kPasswordMember);
  engine::Log::Info("TEST WITH WORKSPACE" + workspace + " so android should be " + values.at("ANDROID_STORE_FILE"));
  engine::Log::Info("Application is: " + shown->ToString());
  Generate(templateFilePath, fastFilePath, values, engine::kOwnerOnly);
}

void CreateAppFile(std::string_view appId, std::string_view appleId, std::string_view itcTeamId,
                   std::string_view teamId, const std::filesystem::path& path, std::string_view templateFilePath) {
  const Replacements values{{"APP_ID", std::string(appId)},
                            {"APPLE_ID", std::string(appleId)},
                            {"ITC_TEAM_ID", std::string(itcTeamId)},
                            {"TEAM_ID", std::string(teamId)}};
  Generate(templateFilePath, path, values, engine::kReadableByAll);
}

}  // namespace Corvana::Services::DevTools::FastFile::FastlaneFileGenerator
