#include "engine/net/http.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/redirect.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;

class HttpTest : public EngineTest {
 protected:
  HttpResponse Send(HttpRequest request) {
    const Promise<HttpResponse> answer = SendHttp(std::move(request));
    if (!RunUntil([&] { return answer.IsResolved(); })) {
      ADD_FAILURE() << "no answer within the test's wait";
      return {};
    }
    return answer.GetValue();
  }

  LoopbackServer server;
};

TEST_F(HttpTest, FormsArriveAsTheyWereGiven) {
  server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(
        request.get_param_value("a&b") + request.get_file_value("a&b").content + request.get_file_value("file").content,
        "text/plain");
  });
  server.Start();
  HttpRequest request{.method = HttpRequest::Method::Post, .url = server.Url("/form"), .fields = {{"a&b", "1+1=金"}}};
  EXPECT_EQ(Send(request).body, "1+1=金");
  request.file = {.field = "file", .fileName = "x.bin", .bytes = std::string("\0\1", 2)};
  EXPECT_EQ(Send(request).body, "1+1=金" + request.file->bytes);
}

TEST_F(HttpTest, NoRequestOrRedirectReachesALocalFile) {
  const std::string file = "file://" + (DataFolder() / "lock").string();
  server.Get("/away", [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(file); });
  server.Start();
  EXPECT_TRUE(Send({.url = file}).IsNetworkError());
  EXPECT_TRUE(Send({.url = server.Url("/away")}).IsNetworkError());
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerAndARefusedConnectionIsNot) {
  server.Start();
  const HttpResponse missing = Send({.url = server.Url("/missing")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.IsNetworkError());
  server.Stop();
  EXPECT_EQ(Send({.url = server.Url()}).error, "Cannot connect to destination host");
}

/// Answers with `status`, naming `location`, as a redirect of any kind would.
void Redirect(httplib::Response& response, int status, const std::string& location) {
  response.status = status;
  response.set_header("Location", location);
}

class RedirectTest : public HttpTest {
 protected:
  RedirectTest() {
    const auto answerThere = [&](const httplib::Request& request, httplib::Response& response) {
      ++reached;
      response.set_content(request.method + request.get_param_value("password"), "text/plain");
    };
    other.Get("/page", answerThere);
    other.Post("/page", answerThere);
    server.Get("/here", answerThere);
    server.Post("/here", answerThere);
    // Connections left open would hold up the servers' stop.
    for (LoopbackServer* each : {&server, &other}) each->set_keep_alive_max_count(1);
  }

  /// Sends each answer's status, and the place that it names, as the path "/<status>/away" or "/<status>/here" does.
  void Start() {
    const auto redirect = [&](const httplib::Request& request, httplib::Response& response) {
      const int status = std::stoi(request.matches[1]);
      Redirect(response, status, request.matches[2] == "away" ? other.Url("/page") : "/here");
    };
    server.Get(R"(/(\d+)/(away|here))", redirect);
    server.Post(R"(/(\d+)/(away|here))", redirect);
    const auto hop = [](const httplib::Request&, httplib::Response& response) { Redirect(response, 308, "/307/away"); };
    server.Get("/hop", hop);
    server.Post("/hop", hop);
    other.Start();
    server.Start();
  }

  LoopbackServer other;
  int reached = 0;
};

/// Those that the transfer library follows by name, and some that it follows for being 3xx.
constexpr int kRedirects[] = {300, 301, 302, 303, 305, 306, 307, 308, 399};

TEST_F(RedirectTest, ARequestThatMayCarryCredentialsFollowsNoRedirectOfAnyStatusOutOfItsOrigin) {
  Start();
  const HttpRequest::Method post = HttpRequest::Method::Post;
  const std::vector<std::pair<std::string, std::string>> form = {{"password", "hunter2"}};
  for (const int status : kRedirects) {
    const std::string away = server.Url(fmt::format("/{}/away", status));
    for (const HttpRequest& request : {
             HttpRequest{.method = post, .url = away, .fields = form},
             HttpRequest{.method = post, .url = away, .fields = form, .file = HttpRequest::File{.field = "file"}},
             HttpRequest{.url = away, .headers = {{"X-Token", "secret"}}},
             HttpRequest{.url = fmt::format("http://player:secret@127.0.0.1:{}/{}/away", server.Port(), status)},
         }) {
      const HttpResponse refused = Send(request);
      EXPECT_EQ(refused.error, "Redirect to another origin refused") << request.url;
      EXPECT_EQ(refused.status, status) << request.url;
    }
  }
  const HttpResponse hopped = Send({.method = post, .url = server.Url("/hop"), .fields = form});
  EXPECT_EQ(hopped.error, "Redirect to another origin refused");
  EXPECT_EQ(hopped.status, 307);
  EXPECT_EQ(reached, 0);
}

TEST_F(RedirectTest, WithinItsOriginAFormGoesOnUnlessTheRedirectAsksForAGet) {
  Start();
  for (const int status : kRedirects) {
    const HttpResponse answer = Send({.method = HttpRequest::Method::Post,
                                      .url = server.Url(fmt::format("/{}/here", status)),
                                      .fields = {{"password", "hunter2"}}});
    EXPECT_EQ(answer.error, "") << status;
    EXPECT_EQ(answer.body, status >= 301 && status <= 303 ? "GET" : "POSThunter2") << status;
  }
  EXPECT_EQ(reached, std::ssize(kRedirects));
}

TEST_F(RedirectTest, APlainGetFollowsAnyRedirectToAnyOriginButNotForever) {
  server.Get("/loop", [](const httplib::Request&, httplib::Response& response) { Redirect(response, 302, "/loop"); });
  Start();
  for (const int status : kRedirects) {
    EXPECT_EQ(Send({.url = server.Url(fmt::format("/{}/away", status))}).body, "GET") << status;
  }
  EXPECT_EQ(Send({.url = server.Url("/hop")}).body, "GET");
  EXPECT_EQ(Send({.url = server.Url("/loop")}).error, "Number of redirects hit maximum amount");
}

TEST(RedirectRuleTest, NoRedirectGoesFromHttpsToHttpAndACarefulOneStaysOnItsOrigin) {
  constexpr const char* kOther = "Redirect to another origin refused";
  constexpr const char* kDowngrade = "Redirect from https to http refused";
  const struct {
    const char* from;
    const char* to;
    const char* plain;
    const char* careful;
  } cases[] = {
      {"https://a.test/x", "http://a.test/y", kDowngrade, kDowngrade},
      {"HTTPS://a.test/x", "http://b.test/", kDowngrade, kDowngrade},
      {"https://a.test/x", "https://a.test:443/y?z", "", ""},
      {"https://a.test/x", "https://b.test/y", "", kOther},
      {"http://a.test/x", "https://a.test/x", "", kOther},
      {"http://a.test/x", "http://A.TEST:80/y", "", ""},
      {"http://a.test/x", "http://a.test:8080/y", "", kOther},
      {"http://a.test/x", "not an address", "", kOther},
  };
  for (const auto& [from, to, plain, careful] : cases) {
    EXPECT_EQ(RedirectRefusal(from, to, false), plain) << from << " to " << to;
    EXPECT_EQ(RedirectRefusal(from, to, true), careful) << from << " to " << to;
  }
}

TEST_F(HttpTest, TheTimeOutIsForTheWholeRequestItsRedirectsIncluded) {
  server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Redirect(response, 302, "/slow");
  });
  server.Start();
  EXPECT_EQ(Send({.url = server.Url("/slow"), .timeoutSeconds = 1}).error, "Request timeout");
}

TEST_F(HttpTest, AnAnswerPastItsLimitStopsThereAndKeepsNothing) {
  constexpr std::size_t kLimit = 1000;
  const std::string bytes(kLimit, 'x');
  server.Get("/sized",
             [&](const httplib::Request&, httplib::Response& response) { response.set_content(bytes, "text/plain"); });
  // Without a length, and with no end: only the reader's limit ends it.
  constexpr std::size_t kEndless = std::size_t{1} << 30;
  server.Get("/streamed", [&](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [&](std::size_t offset, httplib::DataSink& sink) {
      return offset < kEndless && sink.write(bytes.data(), 100);
    });
  });
  // A redirect's body counts too, and would otherwise hold the request until its time-out, or for ever.
  std::atomic<std::size_t> sent = 0;
  server.Get("/redirect", [&](const httplib::Request&, httplib::Response& response) {
    Redirect(response, 302, "/sized");
    response.set_chunked_content_provider("text/plain", [&](std::size_t offset, httplib::DataSink& sink) {
      sent = offset;
      return offset < kEndless && sink.write(bytes.data(), 100);
    });
  });
  server.Start();

  EXPECT_EQ(Send({.url = server.Url("/sized"), .largestBody = kLimit}).body, bytes);
  for (const char* path : {"/sized", "/streamed", "/redirect"}) {
    const HttpResponse cut = Send({.url = server.Url(path), .largestBody = kLimit - 1});
    EXPECT_EQ(cut.error, "Answer too large") << path;
    EXPECT_EQ(cut.body, "") << path;
  }
  // What the loopback's buffers took before the request stopped reading.
  EXPECT_LT(sent, std::size_t{16} << 20);
}

}  // namespace
