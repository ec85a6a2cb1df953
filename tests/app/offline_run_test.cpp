#include <dlfcn.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

#include "engine/net/http.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

/// Connections to an internet address that this program has opened, by whichever library.
std::atomic<int> connections = 0;

}  // namespace

/// Stands in front of the C library's own, so that libcurl and every other library of the process come through here.
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
  if (address && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) ++connections;
  using Connect = int (*)(int, const sockaddr*, socklen_t);
  static const auto next = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
  return next(socket, address, length);
}

namespace {

/// Counts from before the game starts.
class OfflineRunTest : public GameTest {
 protected:
  OfflineRunTest() : before(connections.load()) {}

  const int before;
};

TEST_F(OfflineRunTest, AStoreInstallPlaysAFloorWithoutOpeningAConnection) {
  ASSERT_FALSE(options.staff);
  const engine::Node played = Do("play 1");
  EXPECT_EQ(played["passed"].AsInt(), 1);
  EXPECT_EQ(connections - before, 0);

  // The count must see the engine's own requests, or the check above proves nothing.
  LoopbackServer server;
  server.Get("/", [](const auto&, auto& response) { response.set_content("here", "text/plain"); });
  server.Start();
  const auto answer = engine::SendHttp({.url = server.Url("/")});
  const auto answered = [&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), !answer.IsPending(); };
  ASSERT_TRUE(driver->WaitUntil(answered, 20));
  EXPECT_EQ(answer.GetValue().body, "here");
  EXPECT_GE(connections - before, 1);
}

}  // namespace
