#pragma once

#include "engine/async/promise.h"
#include "framework/data/backoffice/applications/application.h"
#include "framework/data/backoffice/web/form_file.h"

/// Reads, caches, selects and updates the applications of `ApplicationSettings`.
namespace Corvana::Services::Nimbrel::ApplicationController {

/// The record that was last selected or updated through here.
ApplicationPtr Application();

/// Reads the selected application, so that broken settings fail the start-up and not a later call.
void Init(bool isAdmin);

/// A new record on every call, or none.
ApplicationPtr GetSelectedApplication();
ApplicationPtr GetOne(std::string_view slug);

/// Also writes the store build files when the workspace names a build team. None for a slug that is not cached.
ApplicationPtr SelectApplication(std::string_view slug);
void DeselectApplication();

void CacheApp(const Nimbrel::Application& application, bool selected, bool save);
void CacheApp(const Libs::JSON::JSONObjectPtr& app, bool selected, bool save);
void RemoveAllApplications();

/// Replaces the selected application by `data`, which is the whole record: here at once, and then on the back office.
engine::Promise<ApplicationPtr> UpdateApplication(const Libs::JSON::JSONObjectPtr& data,
                                                  std::optional<DevTools::Request::FormFile> file = {});

}  // namespace Corvana::Services::Nimbrel::ApplicationController
