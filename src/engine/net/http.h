#pragma once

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
  int timeoutSeconds = 0;  ///< For the whole request, on the machine's own clock; 0 for none.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no answer came.
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  ///< Names in lower case.

  /// Empty when a whole answer came, whatever its status. Otherwise "Cannot resolve destination host", "Cannot connect
  /// to destination host", "Request timeout", or libcurl's own words.
  std::string error;

  bool IsNetworkError() const { return !error.empty(); }
  bool IsHttpError() const { return status >= 400; }
};

/// Sends a request without ever blocking a frame. The promise resolves on the main thread, in a later frame, and never
/// rejects. Only http and https are spoken, in redirects too, and certificates are verified.
Promise<HttpResponse> SendHttp(HttpRequest request);

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace engine
