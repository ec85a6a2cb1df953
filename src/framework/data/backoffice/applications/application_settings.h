#pragma once

#include "framework/core/runtime/settings_asset_singleton.h"
#include "framework/data/backoffice/applications/application.h"

namespace Corvana::Services::Nimbrel {

/// The applications that are known here, and the one that is selected. Each is kept as its JSON text, so every read
/// makes a new record, and throws when the text does not parse.
class ApplicationSettings final : public Tools::HarbekData::SettingsAssetSingleton<ApplicationSettings> {
 public:
  static void Describe(engine::TypeBuilder<ApplicationSettings>& type);

  Libs::JSON::JSONNodePtr GetJSON(std::string_view key, Libs::JSON::JSONObjectPtr defaultValue = nullptr) const;
  ApplicationPtr GetApplication(std::string_view slug, ApplicationPtr defaultValue = nullptr) const;
  ApplicationPtr GetSelectedApplication() const { return GetApplication(selectedApplication); }

  /// These ignore an empty slug.
  void Set(const std::string& slug, std::string text);
  void Set(const std::string& slug, const Application& application) { Set(slug, application.ToString()); }

  bool hasKey(std::string_view slug) const { return applications.contains(slug); }
  void Remove(const std::string& slug) { applications.erase(slug); }
  /// The selection stays, and counts again once its application is back.
  void RemoveAllApplications() { applications.clear(); }

  /// Each once, in the order of the applications.
  std::vector<std::string> GetOrganizationsSlug() const;
  std::vector<ApplicationPtr> GetApplications(std::string_view orgSlug) const;

  void OnInit() override {}

  std::string customCachePrefix;
  Harbek::Tools::SerializableDictionary::StringStringDictionary applications;  ///< By slug.
  std::string selectedApplication;                                             ///< A slug; empty for none.
};

}  // namespace Corvana::Services::Nimbrel
