#include "framework/data/backoffice/requests/api_response.h"

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "framework/core/extensions/text_form.h"
#include "framework/core/json/json.h"
#include "framework/core/json/nesting_guard.h"

namespace Corvana::Services::DevTools::Request {
namespace {

using namespace Libs::JSON;
using Tools::Extensions::TextOf;

struct FixedAnswers {
  APIResponsePtr success = MakeNode<APIResponse>();
  APIResponsePtr fail = MakeNode<APIResponse>(JSONObject::Create());
  LoginResponsePtr valid = MakeNode<LoginResponse>(*success);
  LoginResponsePtr invalid = MakeNode<LoginResponse>(*fail);
};

bool NamesSecret(std::string_view name) {
  const std::string lower = engine::ToLower(name);
  return lower.ends_with("token") || lower.ends_with("password");
}

JSONNodePtr WithSecretsHidden(const JSONNodePtr& node) {
  const NestingGuard guard;
  if (node->IsArray()) {
    const JSONArrayPtr copy = JSONArray::Create();
    for (const JSONNodePtr& element : node->Children()) copy->Add(WithSecretsHidden(element));
    return copy;
  }
  if (!node->IsObject()) return node;
  const JSONObjectPtr copy = JSONObject::Create();
  for (const auto& [name, member] : node->AsObject()->GetEnumerator()) {
    copy->Set(name, NamesSecret(name) ? JSONNodePtr("***") : WithSecretsHidden(member));
  }
  return copy;
}

}  // namespace

void Describe(engine::TypeBuilder<CORVANA_STATUS>& type) {
  type.Value("SUCCESS", CORVANA_STATUS::SUCCESS).Value("ERROR", CORVANA_STATUS::ERROR);
}

APIResponsePtr APIResponse::SuccessResponse() { return engine::Global<FixedAnswers>().success; }

APIResponsePtr APIResponse::FailResponse() { return engine::Global<FixedAnswers>().fail; }

void APIResponse::Init(const JSONObjectPtr& json) {
  Status = json["status"].ToInt();
  Data = json["data"].As<JSONObject>();
  const JSONArrayPtr errors = json["errors"].As<JSONArray>();
  if (!errors) return;
  for (const JSONNodePtr& error : errors->Children()) {
    if (!error->IsObject()) throw engine::InvalidCastError("An error of the back office's answer is not an object");
    Errors.emplace_back(error->AsObject());
  }
}

JSONObjectPtr APIResponse::ToJSON() const {
  const JSONArrayPtr errors = JSONArray::Create();
  for (const CorvanaError& error : Errors) {
    errors->Add(
        JSONObject::Create()->Accumulate("code", static_cast<int>(error.Code))->Accumulate("message", error.what()));
  }
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("data", Data);
  json->Add("status", Status);
  json->Add("errors", errors);
  return json;
}

std::string APIResponse::ToString() const {
  std::string text = fmt::format("Status : {}\n", TextOf(static_cast<CORVANA_STATUS>(Status)));
  if (Data) text += fmt::format("Data : {}\n", WithSecretsHidden(Data)->ToString());
  if (Errors.empty()) return text;
  text += "Errors : [";
  for (const CorvanaError& error : Errors) {
    text += fmt::format("\tCode : {}\n\tMessage : {}\n", TextOf(error.Code), error.what());
  }
  return text + "]";
}

LoginResponse::LoginResponse(const APIResponse& response) : APIResponse(response.ToJSON()) {
  if (!Data) return;
  IsNewUser = Data["new_user"].ToBool();
  MergeFrom = Data["mergeFrom"].ToText();
}

LoginResponsePtr LoginResponse::ValidResponse() { return engine::Global<FixedAnswers>().valid; }

LoginResponsePtr LoginResponse::InvalidResponse() { return engine::Global<FixedAnswers>().invalid; }

}  // namespace Corvana::Services::DevTools::Request
