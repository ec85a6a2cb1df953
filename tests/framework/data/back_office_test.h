/*
 * Gives tests a client that talks to a small HTTP server on the same machine, whose answers the
 * test can choose. SetUp starts the server, writes its port into the workspace settings and
 * restarts the client, and requests then arrive in Serve. Serve records the request, checks the
 * token of admin paths and picks an answer, while the test reads the record back through
 * TakeCalls. The record and the chosen answers are shared with the server's threads under _mutex.
 */
#pragma once

#include <mutex>

#include "framework/core/json/json.h"
#include "framework/core/log/console_tag_enabler_object.h"
#include "framework/data/backoffice/members/member_controller.h"
#include "framework/framework_test.h"
#include "support/loopback_server.h"

inline Corvana::Libs::JSON::JSONObjectPtr Json(std::string_view text) {
  return Corvana::Libs::JSON::JSON::Parse(text)->AsObject();
}

/// The client, pointed at a back office on the loopback address that checks credentials and tokens.
class BackOfficeTest : public FrameworkTest {
 protected:
  static constexpr char kMail[] = "member@example.com";
  // In a url-encoded form "&" and "=" separate fields and "+" stands for a space, so Serve sees
  // this same text only if the client escaped it.
  static constexpr char kPassword[] = "p&ss=word+1";
  static constexpr char kUnresolved[] = "Cannot resolve destination host";
  static constexpr char kProfile[] = R"({"profile": {"Organizations": [{"slug": "acme", "Applications": [
      {"name": "Tower", "slug": "tower", "OrganizationSlug": "acme", "versionNumber": "1.2.3", "buildNumber": 4,
       "storeConfig": {"iosBundleId": "com.acme.ios", "androidKeystorePassword": "keystore-secret"}},
      {"slug": "old", "OrganizationSlug": "acme", "isArchived": true}]}]}})";

  /// What the server saw of one request.
  struct Call {
    std::string path;
    // Holds both the request's parameters and its multipart parts; a part replaces a parameter of
    // the same name.
    std::map<std::string, std::string> fields;
    httplib::MultipartFormData file;
    std::string contentType;
  };

  void SetUp() override {
    server.set_keep_alive_max_count(1);
    server.Post(".*",
                [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
    server.Start();
    // Written only after the server has started, because the port it names is not known before.
    WriteAsset("HarbekData/WorkspaceSettings.yaml",
               fmt::format("{{type: WorkspaceSettings, Environment: LOCAL, LocalIP: 127.0.0.1, LocalPort: {}}}",
                           server.Port()));
    Restart();
  }

  void TearDown() override {
    FrameworkTest::TearDown();
    server.Stop();
    // "token-" is the start of each token that Serve hands out, so one search covers them all.
    for (const char* secret : {kPassword, "token-", "keystore-secret"}) EXPECT_FALSE(Logged(secret)) << secret;
  }

  /// With every source of the log switched on.
  void Restart() {
    FrameworkTest::Restart();
    const auto filter = engine::Resources::Create<ConsoleTagEnablerObject>();
    filter->SetAllTags(true);
    HarbekLog::SetConsoleTagEnablerObject(filter);
  }

  static auto& Workspace() { return *Corvana::Services::Nimbrel::WorkspaceSettings::Instance(); }
  // Names under ".invalid" are reserved and never resolve, so requests fail with kUnresolved
  // without leaving the machine.
  static void SetOffline(bool offline) { Workspace().LocalIP = offline ? "offline.invalid" : "127.0.0.1"; }
  void SignIn() { Await(Corvana::Services::Nimbrel::MemberController::Login(kMail, kPassword)); }

  /// The value of a promise; its rejection is thrown.
  template <class T>
  T Await(const engine::Promise<T>& promise) {
    EXPECT_TRUE(RunUntil([&] { return !promise.IsPending(); }));
    if (promise.IsRejected()) std::rethrow_exception(promise.GetError());
    return promise.GetValue();
  }

  template <class T>
  std::string ErrorOf(const engine::Promise<T>& promise) {
    EXPECT_TRUE(RunUntil([&] { return !promise.IsPending(); }));
    return promise.IsRejected() ? engine::MessageOf(promise.GetError()) : "(not rejected)";
  }

  static std::string Success(std::string_view data = "{}") { return fmt::format(R"({{"status":1,"data":{}}})", data); }
  // The message goes into the JSON unescaped, so it must not contain quotes or backslashes.
  static std::string Refusal(int code, std::string_view message) {
    return fmt::format(R"({{"status":0,"errors":[{{"code":{},"message":"{}"}}]}})", code, message);
  }

  /// Sets what the paths that end in `route` are answered with, once the token has passed.
  void Answer(const std::string& route, std::function<void(httplib::Response&)> answer) {
    const std::lock_guard lock(_mutex);
    _answers[route] = std::move(answer);
  }
  void Answer(const std::string& route, const std::string& body) {
    Answer(route, [body](httplib::Response& response) { response.body = body; });
  }

  // Moves the number on without handing out a token: after one login "token-1" stops matching, and
  // the next login gives "token-3".
  void RevokeToken() { ++_logins; }

  /// The calls since the last time.
  std::vector<Call> TakeCalls() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_calls, {});
  }
  std::vector<std::string> TakePaths() {
    std::vector<std::string> paths;
    for (const Call& call : TakeCalls()) paths.push_back(call.path);
    return paths;
  }

  LoopbackServer server;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    Call call{request.path,
              {request.params.begin(), request.params.end()},
              request.get_file_value("file"),
              request.get_header_value("Content-Type")};
    for (const auto& [name, part] : request.files) call.fields[name] = part.content;
    std::unique_lock lock(_mutex);
    _calls.push_back(call);
    // An answer may block, as one that waits for a timeout does, so it runs on a copy with the
    // lock released; otherwise Answer and the other requests would wait for it.
    const auto answers = _answers;
    lock.unlock();

    if (call.path.find("admin/") != call.path.npos && call.fields["token"] != fmt::format("token-{}", _logins.load())) {
      response.body = Refusal(601, "Wrong token");
      return;
    }
    // Routes are tried in alphabetical order and the first match wins, ahead of the built-in login
    // and profile.
    for (const auto& [route, answer] : answers) {
      if (call.path.ends_with(route)) return answer(response);
    }
    if (call.path.ends_with("/public/member/login")) {
      const bool isMember = call.fields["mail"] == kMail && call.fields["password"] == kPassword;
      response.body =
          isMember ? Success(fmt::format(R"({{"token":"token-{}"}})", ++_logins)) : Refusal(600, "Wrong password");
    } else {
      response.body = Success(call.path == "/api/admin/member/get" ? kProfile : "{}");
    }
  }

  std::mutex _mutex;
  std::vector<Call> _calls;
  std::map<std::string, std::function<void(httplib::Response&)>> _answers;
  // Atomic because Serve reads it after releasing _mutex, while RevokeToken may change it from the
  // test.
  std::atomic<int> _logins = 0;  ///< Only the token of the last one is accepted.
};
