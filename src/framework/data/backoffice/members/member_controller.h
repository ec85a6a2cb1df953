#pragma once

#include "engine/async/promise.h"
#include "framework/data/backoffice/members/member_profile.h"
#include "framework/data/backoffice/members/member_session.h"
#include "framework/data/backoffice/requests/api_response.h"

/// Signs a member of the back office in and out. Both act on the production session, whichever server the workspace
/// names.
namespace Corvana::Services::Nimbrel::MemberController {

/// None for a value that is no environment.
MemberSessionPtr GetSession(WorkspaceSettings::ENVIRONMENT environment);
bool IsSessionOpen(std::optional<WorkspaceSettings::ENVIRONMENT> environment = {});

/// While somebody is signed in, asks nothing and resolves with no answer.
engine::Promise<DevTools::Request::APIResponsePtr> Login(const std::string& mail, const std::string& password);
void LogOut();

engine::Promise<MemberProfilePtr> GetProfile();

/// Also caches the profile's applications, less the archived ones, so that they can be selected.
engine::Promise<MemberProfilePtr> GetProfileAndAddInCache();

}  // namespace Corvana::Services::Nimbrel::MemberController
