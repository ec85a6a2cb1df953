#include "framework/data/backoffice/requests/request_handler.h"

#include "engine/net/http.h"
#include "framework/core/log/harbek_log.h"
#include "framework/data/backoffice/applications/application_controller.h"
#include "framework/data/backoffice/members/member_controller.h"
#include "framework/data/backoffice/requests/sdk.h"
#include "framework/data/backoffice/web/web_request.h"
#include "framework/data/media/language/language_converter.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::DevTools::Request::RequestHandler {
namespace {

using namespace Libs::JSON;
using namespace Nimbrel;
using engine::Promise;

constexpr char kNotLoggedIn[] = "You are not logged in.";

/// Where one call goes, as the settings stand when it is made.
struct InitTable {
  std::string ProdServerURL;
  int RequestTimeout = 0;
  std::optional<std::string> OrgSlug{}, AppSlug{}, VersionNumber{};
};

/// A player's call goes where an administrator's does by default.
Promise<InitTable> Init(bool autoCreateAccount, bool isAdmin, const AdminCall& call = {}) {
  return SDK::Init(autoCreateAccount, isAdmin).Then([call](const LoginResponsePtr&) {
    const auto workspace = WorkspaceSettings::Get();
    InitTable table{call.serverUrl ? *call.serverUrl : workspace->GetUrl(call.environment), workspace->RequestTimeout};
    const bool namesApplication = call.useOrgSlug || call.useAppSlug;
    const ApplicationPtr application = namesApplication ? ApplicationController::GetSelectedApplication() : nullptr;
    if (application) table.OrgSlug = application->OrgSlug;
    if (application && call.useAppSlug) {
      table.AppSlug = application->Slug;
      table.VersionNumber = application->VersionNumber;
    }
    return table;
  });
}

std::string GetURL(const std::string& route, const InitTable& table) {
  if (route.starts_with("http://") || route.starts_with("https://")) return route;
  const auto &org = table.OrgSlug, &app = table.AppSlug;
  const std::string slugs = org && app ? *org + "." + *app : org.value_or(app.value_or("api"));
  // Slugs come from the service's answers, and must stay one piece of the path.
  return table.ProdServerURL + "/" + engine::PercentEncode(slugs) + route;
}

void AddParameters(JSONObject& parameters, const InitTable& table) {
  parameters.Add("app_version", JSONNode::FromObject(table.VersionNumber));
  parameters.Add("language", Language::LanguageConverter::GetSystemLanguageFormatedForBack());
  parameters.Add("device", "android");
}

void AddAdminParameters(JSONObject& parameters, WorkspaceSettings::ENVIRONMENT environment) {
  const MemberSessionPtr session = MemberController::GetSession(environment);
  if (!session) throw engine::ArgumentError("The environment of the call has no member session");
  parameters.Add("device", "editor");
  parameters.Add("deviceId", JSONNode::FromObject(session->DeviceId));
  parameters.Add(kTokenField, JSONNode::FromObject(session->Token));
}

APIResponsePtr ResolvePromise(const JSONNodePtr& answer, bool isAdmin) {
  const JSONObjectPtr object = answer.As<JSONObject>();
  if (!object) throw engine::FormatError("The back office's answer is not a JSON object");
  const auto response = MakeNode<APIResponse>(object);
  if (response->IsSuccess()) return response;
  if (response->Errors.empty()) {
    throw CorvanaError(ERROR_STATUS::UNKNOWN_ERROR, "The back office's answer is neither a success nor an error");
  }
  const CorvanaError& error = response->Errors.front();
  if (isAdmin && error.Code == ERROR_STATUS::WRONG_TOKEN) MemberController::LogOut();
  throw error;
}

}  // namespace

Promise<APIResponsePtr> Post(const std::string& route, JSONObjectPtr parameters, bool needSDKInitialized,
                             std::optional<FormFile> file) {
  if (!parameters) parameters = JSONObject::Create();
  return Init(needSDKInitialized && !IsPublicRoute(route), /*isAdmin=*/false)
      .Then([route, parameters, file = std::move(file)](const InitTable& table) {
        if (route.find("signed") != route.npos) parameters->Add("timestamp", Cache::DataCache::GetTimeStamp());
        AddParameters(*parameters, table);
        return Tools::WebRequest::PostRequest(GetURL(route, table), parameters, table.RequestTimeout, file);
      })
      .Then([](const JSONNodePtr& answer) { return ResolvePromise(answer, /*isAdmin=*/false); });
}

Promise<APIResponsePtr> PostAsAdmin(const std::string& route, AdminCall call) {
  if (!call.noCredentials && !MemberController::IsSessionOpen(call.environment)) {
    MemberController::LogOut();
    HarbekLog::Log(HarbekLog::LogSource::Web, kNotLoggedIn);
    return Promise<APIResponsePtr>::Rejected(CorvanaError(ERROR_STATUS::NOT_LOGGED_IN, kNotLoggedIn));
  }
  if (!call.parameters) call.parameters = JSONObject::Create();
  return Init(/*autoCreateAccount=*/false, /*isAdmin=*/true, call)
      .Then([route, call](const InitTable& table) {
        AddAdminParameters(*call.parameters, call.environment.value_or(WorkspaceSettings::GetEnvironment()));
        return Tools::WebRequest::PostRequest(GetURL(route, table), call.parameters, table.RequestTimeout, call.file);
      })
      .Then([](const JSONNodePtr& answer) { return ResolvePromise(answer, /*isAdmin=*/true); });
}

}  // namespace Corvana::Services::DevTools::Request::RequestHandler
