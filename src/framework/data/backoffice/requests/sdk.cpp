#include "framework/data/backoffice/requests/sdk.h"

#include "framework/core/log/harbek_log.h"
#include "framework/data/backoffice/applications/application_controller.h"
#include "framework/data/backoffice/requests/data_loader.h"
#include "framework/data/backoffice/web/web_request.h"

namespace Corvana::SDK {
namespace {

using namespace Services::DevTools;
using namespace Services::Nimbrel;
using engine::Promise;
using Request::LoginResponse;
using StartUp = Promise<Request::LoginResponsePtr>;

struct State {
  std::optional<StartUp> _initPromise;

  bool hasFailed() const { return _initPromise && _initPromise->IsRejected(); }
};

StartUp Ready() { return StartUp::Resolved(LoginResponse::ValidResponse()); }

Promise<> FlushPool() {
  return DataLoader::FlushRequestsPool(/*isSDKInit=*/true).Catch([](const std::exception_ptr& error) {
    HarbekLog::Log("Failed to flush the requests queue");
    HarbekLog::Log(engine::MessageOf(error));
  });
}

Promise<> LogFailure(const StartUp& startUp, const char* message) {
  return startUp.Catch([message](const std::exception_ptr& error) {
    HarbekLog::Log(message);
    HarbekLog::LogError(engine::MessageOf(error));
  });
}

}  // namespace

StartUp Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit) {
  if (isSDKInit) return Ready();
  State& state = engine::Global<State>();
  if (state._initPromise && !state.hasFailed()) return autoCreateAccount ? *state._initPromise : Ready();

  // Stored before it begins, because the requests of its flush come through here too.
  const StartUp startUp = state._initPromise.emplace();
  startUp.Catch([](const std::exception_ptr& error) { HarbekLog::Log(engine::MessageOf(error)); });
  Promise<>::Resolved()
      .Then([=] {
        ApplicationController::Init(isAdmin);
        return autoCreateAccount ? FlushPool() : Promise<>::Resolved();
      })
      .Then(LoginResponse::ValidResponse)
      .Forward(startUp);
  return startUp;
}

Promise<bool> InitServices() {
  LogFailure(Init(/*autoCreateAccount=*/true), "Failed to init the SDK with account creation");
  return LogFailure(Init(/*autoCreateAccount=*/false), "Failed to init the SDK without account creation").Then([] {
    ApplicationController::GetSelectedApplication();
    return true;
  });
}

Promise<Libs::JSON::JSONNodePtr> Ping() {
  const std::string host = WorkspaceSettings::Instance()->GetUrl(WorkspaceSettings::ENVIRONMENT::PRODUCTION);
  return Tools::WebRequest::PostRequest(host + "/", Libs::JSON::JSONObject::Create());
}

}  // namespace Corvana::SDK
