/*
 * Judges a redirect by the parsed scheme and origin of both addresses. The ban on going from https
 * to http holds for every request, while the origin is compared only when the caller asks for it.
 */
#include "engine/net/redirect.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/base/text.h"

namespace engine {
namespace {

/// The scheme, then "scheme://host:port" of `address`, the port given even where it is the scheme's own; nothing when
/// it cannot be read.
std::optional<std::pair<std::string, std::string>> SchemeAndOrigin(const std::string& address) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url{curl_url(), curl_url_cleanup};
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
  std::string parts[3];
  // The default port is filled in, so an https address without a port equals one that names 443.
  // Lower case does the same for hosts that differ only in case.
  for (int i = 0; const auto& [part, flags] :
                  {std::pair{CURLUPART_SCHEME, 0u}, {CURLUPART_HOST, 0u}, {CURLUPART_PORT, CURLU_DEFAULT_PORT}}) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return std::nullopt;
    parts[i++] = ToLower(text);
    curl_free(text);
  }
  return std::pair{parts[0], parts[0] + "://" + parts[1] + ":" + parts[2]};
}

}  // namespace

std::string RedirectRefusal(const std::string& from, const std::string& to, bool staysOnOrigin) {
  const auto before = SchemeAndOrigin(from);
  const auto after = SchemeAndOrigin(to);
  if (before && after && before->first == "https" && after->first == "http") {
    return "Redirect from https to http refused";
  }
  // An address that cannot be read counts as another origin.
  if (staysOnOrigin && (!before || !after || before->second != after->second)) {
    return "Redirect to another origin refused";
  }
  return {};
}

}  // namespace engine
