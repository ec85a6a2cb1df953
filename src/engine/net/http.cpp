#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/runtime/system.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;

std::string ErrorText(CURLcode code) {
  switch (code) {
    case CURLE_OK: return {};
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    default: return curl_easy_strerror(code);
  }
}

/// "scheme://host:port" of `reference` read against `base`, the port given even where it is the scheme's own; nothing
/// when it cannot be read.
std::optional<std::string> OriginOf(const char* base, const std::string& reference) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url{curl_url(), curl_url_cleanup};
  if (curl_url_set(url.get(), CURLUPART_URL, base, 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  std::string origin;
  for (const auto& [part, flags] :
       {std::pair{CURLUPART_SCHEME, 0u}, {CURLUPART_HOST, 0u}, {CURLUPART_PORT, CURLU_DEFAULT_PORT}}) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return std::nullopt;
    origin += origin.empty() ? text : (part == CURLUPART_HOST ? "://" : ":") + std::string(text);
    curl_free(text);
  }
  return ToLower(origin);
}

/// The statuses whose Location is followed.
bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool NamesUser(const std::string& address) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url{curl_url(), curl_url_cleanup};
  char* user = nullptr;
  const bool named = curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
                     curl_url_get(url.get(), CURLUPART_USER, &user, 0) == CURLUE_OK;
  curl_free(user);
  return named;
}

/// A form, headers of the caller's own and a user in the address are where credentials travel.
bool MayCarryCredentials(const HttpRequest& request) {
  return request.method == HttpRequest::Method::Post || !request.headers.empty() || NamesUser(request.url);
}

/// One request on its way.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request)
      : _largestBody(request.largestBody), _staysOnOrigin(MayCarryCredentials(request)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeoutSeconds, 0)));
    // Refuses at once an answer that says how long it is; the rest stop at the limit as they arrive.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(request.largestBody, INT64_MAX)));
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);

    for (const auto& [name, value] : request.headers) {
      std::string line = fmt::format("{}: {}", name, value);
      std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
    if (request.method == HttpRequest::Method::Post) request.file ? SetMultipartForm(request) : SetPlainForm(request);
  }

  CURL* Handle() const { return _handle.get(); }

  /// Fills in the status and the error, once the transfer has ended with `result`.
  void End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (_leftOrigin) {
      response.error = "Redirect to another origin refused";
    } else if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      response.error = "Answer too large";
    } else {
      response.error = ErrorText(result);
    }
    if (_leftOrigin || _tooLarge || result == CURLE_FILESIZE_EXCEEDED) response.body.clear();
  }

  HttpResponse response;
  Promise<HttpResponse> answered;

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(_handle.get(), option, value);
  }

  void SetPlainForm(const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.fields) {
      body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  void SetMultipartForm(const HttpRequest& request) {
    _form.reset(curl_mime_init(_handle.get()));
    const auto addPart = [this](const std::string& name, const std::string& bytes, const char* type) {
      curl_mimepart* part = curl_mime_addpart(_form.get());
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, bytes.data(), bytes.size());
      curl_mime_type(part, type);
      return part;
    };
    const HttpRequest::File& file = *request.file;
    curl_mime_filename(addPart(file.field, file.bytes, file.contentType.c_str()), file.fileName.c_str());
    for (const auto& [name, value] : request.fields) addPart(name, value, "text/plain; charset=utf-8");
    Set(CURLOPT_MIMEPOST, _form.get());
  }

  /// Stopping short ends the transfer.
  static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
    std::string& body = transfer->response.body;
    if (count > transfer->_largestBody - body.size()) {
      transfer->_tooLarge = true;
      return 0;
    }
    body.append(bytes, count);
    return count;
  }

  static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
    const std::string_view line(bytes, count);
    std::vector<std::pair<std::string, std::string>>& headers = transfer->response.headers;
    if (line.starts_with("HTTP/")) {
      headers.clear();  // They were those of a redirect.
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
      headers.emplace_back(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    } else if (Trim(line).empty() && transfer->WouldLeaveOrigin()) {
      // The headers are whole, and the redirect is not yet followed.
      transfer->_leftOrigin = true;
      return 0;
    }
    return count;
  }

  bool WouldLeaveOrigin() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    const auto location = std::ranges::find(response.headers, "location", &std::pair<std::string, std::string>::first);
    if (!_staysOnOrigin || !IsRedirect(status) || location == response.headers.end()) return false;
    const char* current = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &current);
    const std::optional<std::string> from = OriginOf(current, current);
    const std::optional<std::string> to = OriginOf(current, location->second);
    return !from || !to || *from != *to;
  }

  std::size_t _largestBody;
  bool _staysOnOrigin;
  bool _tooLarge = false;
  bool _leftOrigin = false;

  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<curl_mime, void (*)(curl_mime*)> _form{nullptr, curl_mime_free};
  std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
};

class HttpClient final : public System {
 public:
  HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
  }

  ~HttpClient() override {
    for (const auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->Handle());
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  Promise<HttpResponse> Send(const HttpRequest& request) {
    const Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>(request));
    curl_multi_add_handle(_multi, transfer.Handle());
    return transfer.answered;
  }

 private:
  void OnAdvance() override {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
  }

  void Finish(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(_multi, handle);
    const auto place = std::ranges::find(_transfers, handle, &Transfer::Handle);
    const std::unique_ptr<Transfer> transfer = std::move(*place);
    _transfers.erase(place);

    transfer->End(result);
    transfer->answered.Resolve(std::move(transfer->response));
  }

  CURLM* _multi;
  std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace

Promise<HttpResponse> SendHttp(HttpRequest request) { return Global<HttpClient>().Send(request); }

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~").find(c) != std::string_view::npos;
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace engine
