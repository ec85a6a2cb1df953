#pragma once

#include <deque>
#include <string>

#include "app/host/host_screen.h"
#include "app/options.h"
#include "engine/platform/host.h"

namespace app {

/// Plays the publisher's host on a desktop: it takes every method of the contract and no other, shows adverts and pages
/// as cards, and logs the rest. It never opens the network or another program.
class SubstituteHost : public engine::Host {
 public:
  explicit SubstituteHost(AdvertMode adverts = AdvertMode::Rewarded) : _adverts(adverts) {}

  engine::HostValue Call(std::string_view object, std::string_view method,
                         const engine::HostArguments& arguments) override;

  /// The latest calls, oldest first, as `FormatHostCall` writes them. Questions are left out: some come every frame.
  const std::deque<std::string>& Calls() const { return _calls; }

 private:
  struct Method;

  static const std::vector<Method>& Methods();

  bool IsReady(std::string_view advert) const;
  void OpenAdvert(const std::string& advert);

  /// Sends the index of the chosen button to `object`. `texts` are the title, the message and the buttons.
  void OpenPopup(const engine::HostArguments& texts, int dismissal, const char* object, const char* method);

  AdvertMode _adverts;
  HostScreen _screen;
  std::deque<std::string> _calls;
};

}  // namespace app
