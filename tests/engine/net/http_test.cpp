#include "engine/net/http.h"

#include <string>
#include <utility>
#include <vector>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;

class HttpTest : public EngineTest {
 protected:
  HttpResponse Send(HttpRequest request) {
    const Promise<HttpResponse> answer = SendHttp(std::move(request));
    EXPECT_TRUE(RunUntil([&] { return answer.IsResolved(); }));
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

TEST_F(HttpTest, ARequestThatMayCarryCredentialsFollowsRedirectsOnlyWithinItsOrigin) {
  LoopbackServer other;
  int reached = 0;
  const auto answerThere = [&](const httplib::Request&, httplib::Response& response) {
    ++reached;
    response.set_content("there", "text/plain");
  };
  other.Get("/page", answerThere);
  other.Post("/page", answerThere);
  // Connections left open would hold up the servers' stop.
  for (LoopbackServer* each : {&server, &other}) each->set_keep_alive_max_count(1);
  other.Start();
  const auto away = [&](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(other.Url("/page"), 307);
  };
  server.Get("/away", away);
  server.Post("/away", away);
  const auto hop = [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/away", 308); };
  server.Get("/hop", hop);
  server.Post("/hop", hop);
  server.Post("/here",
              [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/landing", 307); });
  server.Post("/landing", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_param_value("password"), "text/plain");
  });
  server.Start();

  const HttpRequest::Method post = HttpRequest::Method::Post;
  const std::vector<std::pair<std::string, std::string>> form = {{"password", "hunter2"}};
  for (const HttpRequest& request : {
           HttpRequest{.method = post, .url = server.Url("/away"), .fields = form},
           HttpRequest{.method = post, .url = server.Url("/hop"), .fields = form},
           HttpRequest{.url = server.Url("/away"), .headers = {{"X-Token", "secret"}}},
           HttpRequest{.url = "http://player:secret@127.0.0.1:" + std::to_string(server.Port()) + "/hop"},
       }) {
    const HttpResponse refused = Send(request);
    EXPECT_EQ(refused.error, "Redirect to another origin refused") << request.url;
    EXPECT_EQ(refused.status, 307) << request.url;
  }
  EXPECT_EQ(reached, 0);

  EXPECT_EQ(Send({.method = post, .url = server.Url("/here"), .fields = form}).body, "hunter2");
  for (const char* path : {"/away", "/hop", "/away?mail=a@b.c"}) {
    EXPECT_EQ(Send({.url = server.Url(path)}).body, "there") << path;
  }
  EXPECT_EQ(reached, 3);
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
  server.Start();

  EXPECT_EQ(Send({.url = server.Url("/sized"), .largestBody = kLimit}).body, bytes);
  for (const char* path : {"/sized", "/streamed"}) {
    const HttpResponse cut = Send({.url = server.Url(path), .largestBody = kLimit - 1});
    EXPECT_EQ(cut.error, "Answer too large") << path;
    EXPECT_EQ(cut.body, "") << path;
  }
}

}  // namespace
