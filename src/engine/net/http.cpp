#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/runtime/system.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;
constexpr std::size_t kLargestBody = 256 << 20;

std::string ErrorText(CURLcode code) {
  switch (code) {
    case CURLE_OK: return {};
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    default: return curl_easy_strerror(code);
  }
}

/// One request on its way.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeoutSeconds, 0)));
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(CURLOPT_WRITEDATA, &response);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, &response);

    for (const auto& [name, value] : request.headers) {
      std::string line = fmt::format("{}: {}", name, value);
      std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
    if (request.method == HttpRequest::Method::Post) request.file ? SetMultipartForm(request) : SetPlainForm(request);
  }

  CURL* Handle() const { return _handle.get(); }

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

  static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, HttpResponse* response) {
    if (response->body.size() + count > kLargestBody) return 0;
    response->body.append(bytes, count);
    return count;
  }

  static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, HttpResponse* response) {
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
      response->headers.clear();  // They were those of a redirect.
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
      response->headers.emplace_back(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return count;
  }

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

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    transfer->response.status = static_cast<int>(status);
    transfer->response.error = ErrorText(result);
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
