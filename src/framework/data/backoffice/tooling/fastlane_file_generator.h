#pragma once

#include <filesystem>

#include "framework/data/backoffice/tooling/build_team.h"

/// Writes the two files from which fastlane makes a store build, and any folder that they lack.
///
/// The files are Ruby, and their values come from the back office. Each value is therefore escaped for a string in
/// double quotes, which is where a template must put its placeholders.
namespace Corvana::Services::DevTools::FastFile::FastlaneFileGenerator {

/// Holds the keystore's passwords, so only its owner may read it. Reads three environment variables: WORKSPACE,
/// ANDROID_STORE_PASSWORD and, for an application without a password of its own, DEFAULT_KEY_STORE_PASSWORD.
void CreateFastFile(const Nimbrel::Application& app, std::string_view matchBranch,
                    const std::filesystem::path& fastFilePath = Nimbrel::BuildTeam::FastFilePath,
                    std::string_view templateFilePath = "Templates/Fastfile_template");

void CreateAppFile(std::string_view appId, std::string_view appleId, std::string_view itcTeamId,
                   std::string_view teamId, const std::filesystem::path& path = Nimbrel::BuildTeam::AppFilePath,
                   std::string_view templateFilePath = "Templates/Appfile_template");

}  // namespace Corvana::Services::DevTools::FastFile::FastlaneFileGenerator
