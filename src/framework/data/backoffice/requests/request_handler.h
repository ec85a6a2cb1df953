#pragma once

#include "engine/async/promise.h"
#include "framework/data/backoffice/requests/api_response.h"
#include "framework/data/backoffice/web/form_file.h"
#include "framework/data/backoffice/workspace_settings.h"

/// Makes every call to the back office. A call resolves with an answer of status 1, and rejects with the answer's first
/// `CorvanaError` or with the failure of the request. The common fields are added to the caller's own parameters.
/// A route starts with "/", or is a whole URL.
namespace Corvana::Services::DevTools::Request::RequestHandler {

/// The form field that carries a member's credentials.
inline constexpr char kTokenField[] = "token";

/// Such a route needs neither an account nor a member.
inline bool IsPublicRoute(std::string_view route) { return route.find("public") != route.npos; }

/// A player's call: it names the application's version, the language and the device.
engine::Promise<APIResponsePtr> Post(const std::string& route, Libs::JSON::JSONObjectPtr parameters = nullptr,
                                     bool needSDKInitialized = true, std::optional<FormFile> file = {});

/// What an administrator's call takes besides its route.
struct AdminCall {
  std::optional<std::string> serverUrl{};  ///< None for the workspace's.
  Libs::JSON::JSONObjectPtr parameters{};
  bool useOrgSlug = true;
  bool useAppSlug = true;
  bool noCredentials = false;  ///< Sends the call even while nobody is signed in.
  std::optional<FormFile> file{};
  std::optional<Nimbrel::WorkspaceSettings::ENVIRONMENT> environment{};
};

/// A call in the name of the member who is signed in. An answer of `WRONG_TOKEN` signs them out.
engine::Promise<APIResponsePtr> PostAsAdmin(const std::string& route, AdminCall call = {});

}  // namespace Corvana::Services::DevTools::Request::RequestHandler
