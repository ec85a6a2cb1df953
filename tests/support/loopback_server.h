#pragma once

#include <httplib.h>

#include <string>
#include <string_view>
#include <thread>

/// A real HTTP server on a free port of the loopback address. Add its routes, then `Start` it.
class LoopbackServer : public httplib::Server {
 public:
  LoopbackServer() : _port(bind_to_any_port("127.0.0.1")) {}
  ~LoopbackServer() override { Stop(); }

  void Start() {
    _thread = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }

  /// Its address refuses connections from here on.
  void Stop() {
    stop();
    if (_thread.joinable()) _thread.join();
  }

  int Port() const { return _port; }

  std::string Url(std::string_view path = {}) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
  }

 private:
  int _port;
  std::thread _thread;
};
