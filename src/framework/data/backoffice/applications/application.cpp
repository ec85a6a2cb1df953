/*
 * Reads an application from JSON, writes it back, and works out its Android version code. Init and
 * ToJSON use the same member names, so what one writes the other can read; a renamed member has to
 * change in both.
 */
#include "framework/data/backoffice/applications/application.h"

#include "engine/runtime/application.h"
#include "framework/core/extensions/dictionnary_extensions.h"
#include "framework/core/extensions/string_extensions.h"

namespace Corvana::Services::Nimbrel {

using namespace Libs::JSON;
using namespace Tools::Extensions;

Application::Application() : VersionNumber(engine::Application::Project().version) {}

void Application::Init(const JSONObjectPtr& given) {
  // A null object counts as an empty one, which resets the members like any other object that
  // lacks them.
  const JSONObjectPtr json = given ? given : JSONObject::Create();
  Name = json["name"].ToText();
  Slug = json["slug"].ToText();
  IconURL = json["icon_url"].ToText();
  OrgSlug = json["OrganizationSlug"].ToText().value_or("");
  // Prefers the given version, then the one already held, and "0.1.0" when there is neither.
  VersionNumber = json["versionNumber"].ToText().value_or(VersionNumber.value_or("0.1.0"));
  if (const auto number = json["buildNumber"]) BuildNumber = number->AsInt();
  isArchived = json["isArchived"].ToBool();

  // A new object each time, so no store settings survive from an earlier Init.
  StoreConfig = MakeNode<ApplicationStoreConfig>();
  if (const auto config = json["storeConfig"]) StoreConfig->Init(config->AsObject());

  ModulesConfig.clear();
  if (const JSONObjectPtr modules = json["modules"]->AsObject()) {
    for (const auto& [name, config] : modules->GetEnumerator()) ModulesConfig[name] = config->AsObject();
  }
}

JSONObjectPtr Application::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("name", FromObject(Name));
  json->Add("slug", FromObject(Slug));
  json->Add("OrganizationSlug", FromObject(OrgSlug));
  json->Add("versionNumber", FromObject(VersionNumber));
  json->Add("buildNumber", BuildNumber);
  json->Add("icon_url", FromObject(IconURL));
  json->Add("isArchived", isArchived);
  json->Add("storeConfig", FromObject(StoreConfig));
  json->Add("modules", DictionnaryExtensions::ConvertToJSON(ModulesConfig));
  return json;
}

int Application::GetAndroidVersionCode() const {
  constexpr std::uint32_t kValuesPerPart = 100;
  // Held in a local because the parts are views into it. Without a version the text is empty and
  // the check below throws.
  const std::string version = VersionNumber.value_or("");
  const std::vector<std::string_view> parts = engine::Split(version, '.');
  if (parts.size() != 3) throw engine::FormatError("Your Version Number should be M.m.b (3 digits).");

  // Unsigned, where an absurd version wraps around instead of being undefined.
  std::uint32_t code = 0;
  // For 1.2.3 the code grows from 100 to 10200 to 1020300, and the build number fills the last two
  // digits. Codes keep their order only while minor version, patch and build stay below 100: 1.2.3
  // build 100 equals 1.2.4 build 0.
  for (const std::string_view part : parts) code = (code + StringExtensions::Parse<int>(part)) * kValuesPerPart;
  return static_cast<int>(code + BuildNumber);
}

}  // namespace Corvana::Services::Nimbrel
