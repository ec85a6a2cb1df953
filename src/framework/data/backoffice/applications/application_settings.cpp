#include "framework/data/backoffice/applications/application_settings.h"

namespace Corvana::Services::Nimbrel {

using namespace Libs::JSON;

void ApplicationSettings::Describe(engine::TypeBuilder<ApplicationSettings>& type) {
  type.Field("customCachePrefix", &ApplicationSettings::customCachePrefix)
      .Field("applications", &ApplicationSettings::applications)
      .Field("selectedApplication", &ApplicationSettings::selectedApplication);
}

JSONNodePtr ApplicationSettings::GetJSON(std::string_view key, JSONObjectPtr defaultValue) const {
  if (key.empty() || !hasKey(key)) return defaultValue;
  return JSONNode::Parse(applications.at(key));
}

ApplicationPtr ApplicationSettings::GetApplication(std::string_view slug, ApplicationPtr defaultValue) const {
  const JSONObjectPtr json = GetJSON(slug).As<JSONObject>();
  return json ? MakeNode<Application>(json) : defaultValue;
}

void ApplicationSettings::Set(const std::string& slug, std::string text) {
  if (!slug.empty()) applications[slug] = std::move(text);
}

std::vector<std::string> ApplicationSettings::GetOrganizationsSlug() const {
  std::vector<std::string> slugs;
  for (const auto& [slug, text] : applications) {
    const ApplicationPtr application = GetApplication(slug);
    if (application && std::ranges::count(slugs, *application->OrgSlug) == 0) slugs.push_back(*application->OrgSlug);
  }
  return slugs;
}

std::vector<ApplicationPtr> ApplicationSettings::GetApplications(std::string_view orgSlug) const {
  std::vector<ApplicationPtr> owned;
  for (const auto& [slug, text] : applications) {
    const ApplicationPtr application = GetApplication(slug);
    if (application && application->OrgSlug == orgSlug) owned.push_back(application);
  }
  return owned;
}

}  // namespace Corvana::Services::Nimbrel
