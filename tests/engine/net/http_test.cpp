#include "engine/net/http.h"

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

}  // namespace
