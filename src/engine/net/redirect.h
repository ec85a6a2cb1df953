#pragma once

#include <string>

namespace engine {

/// Why a redirect from the whole address `from` to the whole address `to` may not be followed; empty when it may. No
/// redirect goes from https to http, and none of a request that `staysOnOrigin` leaves its scheme, host and port.
std::string RedirectRefusal(const std::string& from, const std::string& to, bool staysOnOrigin);

}  // namespace engine
