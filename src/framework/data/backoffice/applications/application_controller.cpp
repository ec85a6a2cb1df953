/*
 * Holds the application being worked on and connects it with the settings, which cache
 * applications as JSON text by slug, and with the back office. Selecting or updating sets the
 * shared current application and refreshes its cache entry. GetSelectedApplication and GetOne ask
 * the settings instead and leave the current one alone.
 */
#include "framework/data/backoffice/applications/application_controller.h"

#include "framework/data/backoffice/applications/application_settings.h"
#include "framework/data/backoffice/requests/request_handler.h"
#include "framework/data/backoffice/tooling/build_team.h"

namespace Corvana::Services::Nimbrel::ApplicationController {
namespace {

using namespace DevTools::Request;

struct State {
  ApplicationPtr application;
};

ApplicationPtr& Current() { return engine::Global<State>().application; }

}  // namespace

ApplicationPtr Application() { return Current(); }

void Init(bool /*isAdmin*/) { GetSelectedApplication(); }

ApplicationPtr GetSelectedApplication() { return ApplicationSettings::Instance()->GetSelectedApplication(); }

ApplicationPtr GetOne(std::string_view slug) { return ApplicationSettings::Instance()->GetApplication(slug); }

ApplicationPtr SelectApplication(std::string_view slug) {
  const ApplicationPtr application = GetOne(slug);
  // An unknown slug returns before anything changes, so the earlier selection stays.
  if (!application) return nullptr;
  Current() = application;
  CacheApp(*application, /*selected=*/true, /*save=*/true);
  // Comes after the new application is current and cached. There may be no build team.
  if (const BuildTeam* team = WorkspaceSettings::Get()->GetBuildTeam()) team->LoadApplication();
  return application;
}

void DeselectApplication() {
  // Clears the current object and the selected slug, but leaves the cached entries.
  Current() = nullptr;
  ApplicationSettings::Instance()->selectedApplication.clear();
}

// The type needs its namespace here, because the function Application hides it.
void CacheApp(const Nimbrel::Application& application, bool selected, bool save) {
  CacheApp(application.ToJSON(), selected, save);
}

void CacheApp(const Libs::JSON::JSONObjectPtr& app, bool selected, bool save) {
  const auto settings = ApplicationSettings::Instance();
  const std::string slug = app["slug"].ToText().value_or("");
  settings->Set(slug, app->ToString());
  if (save) settings->SaveAssets();
  if (selected) settings->selectedApplication = slug;
}

void RemoveAllApplications() { ApplicationSettings::Instance()->RemoveAllApplications(); }

engine::Promise<ApplicationPtr> UpdateApplication(const Libs::JSON::JSONObjectPtr& data, std::optional<FormFile> file) {
  // Makes the settings' selection current, so that the Application() call after the reply finds
  // it.
  const ApplicationPtr application = Current() = GetSelectedApplication();
  if (!application) {
    // Reports the failure through the promise, so callers handle it like a failed request.
    return engine::Promise<ApplicationPtr>::Rejected(engine::InvalidOperationError("No application is selected"));
  }
  // Replaces the members rather than merging them: data without a name clears the name. Object and
  // cache change before the request is sent, and a failed request does not undo this.
  application->Init(data);
  application->UpdateAmbitSetting();
  // Not marked as selected, since it came from the selection and the stored slug can stay
  // untouched.
  CacheApp(*application, /*selected=*/false, /*save=*/true);
  return RequestHandler::PostAsAdmin("/app-admin/application/update",
                                     {.parameters = application->ToJSON(), .file = std::move(file)})
      .Then([](const APIResponsePtr&) { return Application(); });
}

}  // namespace Corvana::Services::Nimbrel::ApplicationController
