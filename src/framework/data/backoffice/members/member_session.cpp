#include "framework/data/backoffice/members/member_session.h"

#include "engine/runtime/application.h"

namespace Corvana::Services::Nimbrel {

using namespace Libs::JSON;

void MemberSession::Init(const JSONObjectPtr& given) {
  const JSONObjectPtr json = given ? given : JSONObject::Create();
  Token = json["token"].ToText();
  DeviceId = json["deviceId"].ToText().value_or("ADMIN_" + engine::Application::DeviceIdentifier());
}

JSONObjectPtr MemberSession::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("token", FromObject(Token));
  json->Add("deviceId", FromObject(DeviceId));
  return json;
}

}  // namespace Corvana::Services::Nimbrel
