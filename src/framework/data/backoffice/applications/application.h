#pragma once

#include "framework/core/extensions/serializable_dictionaries.h"
#include "framework/data/backoffice/applications/application_store_config.h"

namespace Corvana::Services::Nimbrel {

/// A game, as the back office knows it.
class Application final : public Libs::JSON::JSONBasedClass {
 public:
  /// Starts with the project's version.
  Application();
  explicit Application(const Libs::JSON::JSONObjectPtr& json) : Application() { Init(json); }

  using JSONBasedClass::Init;
  /// Only the version and the build number outlast a member that is missing.
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;
  std::optional<std::string> GetPageIndex(std::string_view) const override { return Slug; }

  /// No setting of the engine follows the back office.
  void UpdateAmbitSetting() {}

  /// Two digits each for the minor version, the patch and the build: 1.2.3 build 4 is 1020304. Throws `FormatError`
  /// unless the version is three numbers.
  int GetAndroidVersionCode() const;

  std::optional<std::string> Name;
  std::optional<std::string> Slug;  ///< Names it in addresses and in the cache.
  std::optional<std::string> IconURL;
  std::optional<std::string> OrgSlug;
  std::optional<std::string> VersionNumber;
  int BuildNumber = 0;
  bool isArchived = false;
  Libs::JSON::JSONPtr<ApplicationStoreConfig> StoreConfig;                    ///< None until `Init`.
  Harbek::Tools::SerializableDictionary::StringJSONDictionary ModulesConfig;  ///< By the name of a framework module.
};

using ApplicationPtr = Libs::JSON::JSONPtr<Application>;

}  // namespace Corvana::Services::Nimbrel
