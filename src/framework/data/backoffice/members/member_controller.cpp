#include "framework/data/backoffice/members/member_controller.h"

#include "framework/data/backoffice/applications/application_controller.h"
#include "framework/data/backoffice/applications/application_settings.h"
#include "framework/data/backoffice/requests/data_loader.h"
#include "framework/data/backoffice/requests/request_handler.h"

namespace Corvana::Services::Nimbrel::MemberController {
namespace {

using namespace DevTools::Request;
using namespace Libs::JSON;
using engine::Promise;
using enum WorkspaceSettings::ENVIRONMENT;

struct State {
  engine::OrderedMap<WorkspaceSettings::ENVIRONMENT, MemberSessionPtr> SESSIONS{
      {PRODUCTION, MakeNode<MemberSession>(PRODUCTION)}, {LOCAL, MakeNode<MemberSession>(LOCAL)}};
};

}  // namespace

MemberSessionPtr GetSession(WorkspaceSettings::ENVIRONMENT environment) {
  const auto& sessions = engine::Global<State>().SESSIONS;
  return sessions.contains(environment) ? sessions.at(environment) : nullptr;
}

bool IsSessionOpen(std::optional<WorkspaceSettings::ENVIRONMENT> environment) {
  const MemberSessionPtr session = GetSession(environment.value_or(PRODUCTION));
  return session && session->IsOpen();
}

Promise<APIResponsePtr> Login(const std::string& mail, const std::string& password) {
  if (IsSessionOpen()) return Promise<APIResponsePtr>::Resolved();
  const JSONObjectPtr parameters = JSONObject::Create();
  parameters->Add("mail", mail);
  parameters->Add("password", password);
  return RequestHandler::Post("/public/member/login", parameters).Then([](const APIResponsePtr& response) {
    if (!response->Data || !response->Data["token"]) {
      throw CorvanaError(ERROR_STATUS::UNKNOWN_ERROR, "The back office accepted the login and gave no token");
    }
    GetSession(PRODUCTION)->Open(response->Data);
    return response;
  });
}

void LogOut() { GetSession(PRODUCTION)->Close(); }

Promise<MemberProfilePtr> GetProfile() {
  const JSONObjectPtr parameters = JSONObject::Create();
  parameters->Add("withOrganizations", "true");
  parameters->Add("withApplications", "true");
  return DevTools::DataLoader::GetOne<MemberProfile>({.route = "/admin/member/get",
                                                      .dataKey = "profile",
                                                      .parameters = parameters,
                                                      .useOrgSlug = false,
                                                      .useAppSlug = false,
                                                      .adminUse = true});
}

Promise<MemberProfilePtr> GetProfileAndAddInCache() {
  return GetProfile().Then([](const MemberProfilePtr& profile) {
    if (!profile) throw engine::FormatError("The back office's answer holds no profile");
    for (const OrganizationPtr& organization : profile->Organizations) {
      for (const ApplicationPtr& application : organization->Applications) {
        if (!application->isArchived) ApplicationController::CacheApp(*application, /*selected=*/false, /*save=*/false);
      }
    }
    ApplicationSettings::Instance()->SaveAssets();
    return profile;
  });
}

}  // namespace Corvana::Services::Nimbrel::MemberController
