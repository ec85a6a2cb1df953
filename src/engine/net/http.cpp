#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/net/redirect.h"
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

/// The answers after which a form is not sent again, the next request being a GET.
bool DropsTheForm(long status) { return status == 301 || status == 302 || status == 303; }

/// One request on its way, over as many hops as its redirects take. The library follows none itself: each hop is
/// checked here before a byte goes to the address that it names.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request)
      : _largestBody(request.largestBody),
        _staysOnOrigin(MayCarryCredentials(request)),
        _timeout(std::chrono::seconds(std::max(request.timeoutSeconds, 0))) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_NOSIGNAL, 1L);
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

  /// Readies the next hop; false when the request ends there, with an error when it cannot begin.
  bool BeginHop() {
    if (_timeout.count() > 0) {
      const auto left = _timeout - (std::chrono::steady_clock::now() - _start);
      if (left <= std::chrono::steady_clock::duration::zero()) return Fail("Request timeout");
      Set(CURLOPT_TIMEOUT_MS,
          static_cast<long>(std::max<std::int64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 1)));
    }
    // Refuses at once an answer that says it is longer than what is left; the rest stop there as they arrive.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(_largestBody - _received, INT64_MAX)));
    response = {};
    return true;
  }

  /// After a hop has ended with `result`: true when it was a redirect to be followed, and the next hop is ready.
  /// Otherwise fills in the answer.
  bool Follow(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED) return Fail("Answer too large");
    if (result != CURLE_OK) return Fail(ErrorText(result));

    // The library names a next address for every answer that it would follow.
    const char* next = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &next);
    if (!next) return false;
    const char* current = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &current);
    if (const std::string refusal = RedirectRefusal(current, next, _staysOnOrigin); !refusal.empty()) {
      return Fail(refusal);
    }
    if (++_redirects > kMostRedirects) return Fail(curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));

    const std::string address = next;  // The library's own, until the next address is set.
    Set(CURLOPT_URL, address.c_str());
    if (DropsTheForm(status)) Set(CURLOPT_HTTPGET, 1L);
    return BeginHop();
  }

  HttpResponse response;
  Promise<HttpResponse> answered;

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(_handle.get(), option, value);
  }

  /// Ends the request with `error`, and without the body of the answer that it came with.
  bool Fail(std::string error) {
    response.error = std::move(error);
    response.body = {};
    return false;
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

  /// Every hop's bytes count against the limit, a redirect's too. Stopping short ends the transfer.
  static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
    if (count > transfer->_largestBody - transfer->_received) {
      transfer->_tooLarge = true;
      return 0;
    }
    std::string& body = transfer->response.body;
    if (body.empty()) {
      // A body that grew by doubling would need up to half as much again while it is copied.
      curl_off_t length = -1;
      curl_easy_getinfo(transfer->Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length > 0) body.reserve(std::min<std::size_t>(length, transfer->_largestBody - transfer->_received));
    }
    transfer->_received += count;
    body.append(bytes, count);
    return count;
  }

  static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
    const std::string_view line(bytes, count);
    std::vector<std::pair<std::string, std::string>>& headers = transfer->response.headers;
    if (line.starts_with("HTTP/")) {
      headers.clear();  // They were those of an interim answer.
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
      headers.emplace_back(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return count;
  }

  std::size_t _largestBody;
  std::size_t _received = 0;  ///< Of the bodies of every hop so far.
  bool _staysOnOrigin;
  bool _tooLarge = false;
  long _redirects = 0;
  std::chrono::steady_clock::duration _timeout;  ///< Zero for none.
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();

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
    Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>(request));
    transfer.BeginHop();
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
    if ((*place)->Follow(result)) {
      curl_multi_add_handle(_multi, handle);
      return;
    }
    const std::unique_ptr<Transfer> transfer = std::move(*place);
    _transfers.erase(place);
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
