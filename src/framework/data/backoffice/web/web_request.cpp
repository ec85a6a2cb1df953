#include "framework/data/backoffice/web/web_request.h"

#include "engine/base/errors.h"
#include "engine/net/http.h"
#include "framework/core/json/json.h"
#include "framework/core/json/json_parser.h"
#include "framework/core/log/harbek_log.h"
#include "framework/core/runtime/main_thread_executor.h"

namespace Corvana::Tools::WebRequest {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using engine::Promise;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

engine::Routine Exchange(HttpRequest request, Promise<HttpResponse> answered) {
  const Promise<HttpResponse> transfer = engine::SendHttp(std::move(request));
  co_await engine::Until([&] { return !transfer.IsPending(); });
  transfer.Forward(answered);
}

Promise<HttpResponse> Send(HttpRequest request) {
  Promise<HttpResponse> answered;
  Ambit::MainThreadExecutor::ExecuteRoutine(Exchange(std::move(request), answered));
  return answered;
}

std::string BodyOfSuccess(const HttpResponse& response) {
  if (response.IsNetworkError()) throw engine::Error(response.error);
  if (response.IsHttpError()) throw engine::Error(fmt::format("HTTP error {}", response.status));
  return response.body;
}

HttpRequest::File PartOf(const FormFile& file) {
  HttpRequest::File part{.field = "file", .fileName = file.Name, .bytes = *file.Bytes};
  if (file.MimeType) {
    part.contentType = *file.MimeType;
  } else if (part.bytes.size() > kPngSignature.size() && part.bytes.starts_with(kPngSignature)) {
    part.contentType = "image/png";
  }
  return part;
}

}  // namespace

Promise<JSONNodePtr> GetRequest(const std::string& url) {
  return Send({.url = url}).Then([](const HttpResponse& response) {
    if (!response.IsNetworkError()) return ParseAnswer(response.body);
    HarbekLog::Log(response.error);
    throw engine::Error(response.error);
  });
}

Promise<JSONNodePtr> PostRequest(const std::string& url, JSONObjectPtr parameters, int requestTimeout,
                                 const std::optional<FormFile>& file) {
  if (file && !file->Bytes) {
    return Promise<JSONNodePtr>::Rejected(engine::ArgumentError("The file " + file->Name + " could not be read"));
  }
  if (!parameters) parameters = Libs::JSON::JSONObject::Create();
  if (parameters->Count() == 0) parameters->Add("Fill", "Empty");

  HttpRequest request{.method = HttpRequest::Method::Post, .url = url, .timeoutSeconds = requestTimeout};
  if (file) request.file = PartOf(*file);
  for (const auto& [name, value] : parameters->GetEnumerator()) request.fields.emplace_back(name, value->Stringified());
  return Send(std::move(request)).Then(BodyOfSuccess).Then(ParseAnswer);
}

Promise<std::string> DownloadTextFile(const std::string& url) { return Send({.url = url}).Then(BodyOfSuccess); }

Promise<JSONObjectPtr> DownloadJSON(const std::string& url) {
  return DownloadTextFile(url).Then([url](const std::string& text) {
    HarbekLog::Log(HarbekLog::LogSource::Web, "Content : " + text);
    const JSONNodePtr content = ParseAnswer(text);
    if (!content) throw engine::FormatError("Can't parse content at url : " + url);
    return content->AsObject();
  });
}

std::string BuildQueryString(std::string_view url, const JSONObjectPtr& queryStrings) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : queryStrings->GetEnumerator()) {
    pairs.push_back(engine::PercentEncode(name) + "=" + engine::PercentEncode(value.ToText().value_or("")));
  }
  // A query goes in front of the fragment, and a bare "?" is none.
  const std::string_view fragment = url.substr(std::min(url.find('#'), url.size()));
  url.remove_suffix(fragment.size());
  if (url.ends_with('?') && url.find('?') == url.size() - 1) url.remove_suffix(1);
  const char separator = url.find('?') == url.npos ? '?' : '&';
  return fmt::format("{}{}{}{}", url, separator, fmt::join(pairs, "&"), fragment);
}

JSONNodePtr ParseAnswer(std::string_view body) {
  Libs::JSON::JSONParser parser(body);
  JSONNodePtr answer = parser.Run();
  if (parser.IsInsideContainer()) throw engine::FormatError("JSON Parse: the answer is cut short");
  return answer;
}

}  // namespace Corvana::Tools::WebRequest
