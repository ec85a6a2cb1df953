#include "framework/data/backoffice/requests/api_request.h"

#include "framework/core/json/json_extensions.h"
#include "framework/data/backoffice/requests/request_handler.h"

namespace Corvana::Services::DevTools::Request {

using namespace Libs::JSON;

void APIRequest::Init(const JSONObjectPtr& json) {
  if (!json) return;
  Route = json["route"].ToText().value_or("");
  Parameters = json["parameters"].As<JSONObject>();
  UseAppSlug = json["useAppSlug"].ToBool();
}

JSONObjectPtr APIRequest::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("route", Route);
  if (Parameters) {
    const JSONObjectPtr copy = Tools::Extensions::JSONExtensions::Fuse({Parameters});
    copy->Remove(RequestHandler::kTokenField);
    json->Add("parameters", copy);
  }
  json->Add("useAppSlug", UseAppSlug);
  return json;
}

bool APIRequest::UseAdmin() const { return Route.find("admin") != Route.npos || Route.find("master") != Route.npos; }

}  // namespace Corvana::Services::DevTools::Request
