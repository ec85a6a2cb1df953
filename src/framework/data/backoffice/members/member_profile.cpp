#include "framework/data/backoffice/members/member_profile.h"

#include "framework/core/json/json_extensions.h"

namespace Corvana::Services::Nimbrel {

using namespace Libs::JSON;
namespace JSONExtensions = Tools::Extensions::JSONExtensions;

void MemberProfile::Init(const JSONObjectPtr& json) {
  const JSONArrayPtr array = json ? json["Organizations"]->AsArray() : nullptr;
  Organizations = JSONExtensions::ConvertIntoList<Organization>(array).value_or(std::vector<OrganizationPtr>());
}

JSONObjectPtr MemberProfile::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("Organizations", JSONExtensions::ConvertIntoJSONArray(Organizations));
  return json;
}

}  // namespace Corvana::Services::Nimbrel
