#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/promise.h"

namespace engine {

struct HttpRequest {
  /// A part of a form that is sent as a file.
  struct File {
    std::string field;
    std::string fileName;
    std::string contentType = "application/octet-stream";
    std::string bytes;
  };

  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;

  /// The form of a POST: URL-encoded, or multipart when there is a file.
  std::vector<std::pair<std::string, std::string>> fields;
  std::optional<File> file;
  int timeoutSeconds = 0;  ///< For the whole request, its redirects included, on the machine's own clock; 0 for none.
  /// The request fails when the bodies of its answers, those of its redirects included, reach this many bytes, and
  /// keeps no body.
  std::size_t largestBody = std::size_t{256} << 20;
};

struct HttpResponse {
  int status = 0;  ///< 0 when no answer came.
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  ///< Names in lower case.

  /// Empty when a whole answer came, whatever its status. Otherwise "Cannot resolve destination host", "Cannot connect
  /// to destination host", "Request timeout", "Answer too large", "Redirect to another origin refused" or "Redirect
  /// from https to http refused" (with the redirect's status), or libcurl's own words.
  std::string error;

  bool IsNetworkError() const { return !error.empty(); }
  bool IsHttpError() const { return status >= 400; }
};

/// Sends a request without ever blocking a frame. The promise resolves on the main thread, in a later frame, and never
/// rejects. Only http and https are spoken, in redirects too, and certificates are verified. Up to ten redirects are
/// followed: any 3xx answer that names a Location, as the transfer library reads them, and never from https to http. A
/// request that carries a form, headers of its own or a user in its address, where credentials travel, follows them
/// only within its origin (scheme, host and port), since most would send the form on to whatever host they name. A 301,
/// 302 or 303 after a POST is followed with a GET.
Promise<HttpResponse> SendHttp(HttpRequest request);

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace engine
