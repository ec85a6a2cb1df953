#include "framework/data/backoffice/applications/organization.h"

#include "framework/core/json/json_extensions.h"

namespace Corvana::Services::Nimbrel {

using namespace Libs::JSON;
namespace JSONExtensions = Tools::Extensions::JSONExtensions;

void Organization::Init(const JSONObjectPtr& given) {
  const JSONObjectPtr json = given ? given : JSONObject::Create();
  Name = json["name"].ToText();
  Slug = json["slug"].ToText();
  IconURL = json["icon_url"].ToText();
  Applications = JSONExtensions::ConvertIntoList<Application>(json["Applications"]->AsArray())
                     .value_or(std::vector<ApplicationPtr>());
}

JSONObjectPtr Organization::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("name", FromObject(Name));
  json->Add("slug", FromObject(Slug));
  json->Add("icon_url", FromObject(IconURL));
  json->Add("Applications", JSONExtensions::ConvertIntoJSONArray(Applications));
  return json;
}

}  // namespace Corvana::Services::Nimbrel
