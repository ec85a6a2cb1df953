#pragma once

#include "engine/async/promise.h"
#include "framework/core/json/json_ptr.h"
#include "framework/data/backoffice/web/form_file.h"

/// The framework's HTTP layer. Each request is a routine on the executor's host, so it starts with the next frame and
/// its promise settles on the main thread. Nothing is retried here.
namespace Corvana::Tools::WebRequest {

using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObjectPtr;
using Services::DevTools::Request::FormFile;

/// In seconds, like every time-out here: well over an hour.
inline constexpr int kDefaultTimeout = 5000;

/// The message of a request that failed because the device is offline.
inline constexpr std::string_view kUnresolvedHost = "Cannot resolve destination host";

/// Resolves with the body whatever the status, a 404 included; with no node when the body holds no JSON.
engine::Promise<JSONNodePtr> GetRequest(const std::string& url);

/// Posts one form field for each parameter, and rejects from status 400 on. A form may not be empty, so parameters
/// without a key get "Fill": "Empty".
engine::Promise<JSONNodePtr> PostRequest(const std::string& url, JSONObjectPtr parameters,
                                         int requestTimeout = kDefaultTimeout,
                                         const std::optional<FormFile>& file = {});

/// Rejects from status 400 on.
engine::Promise<std::string> DownloadTextFile(const std::string& url);

/// Resolves with no object when the file is an array.
engine::Promise<JSONObjectPtr> DownloadJSON(const std::string& url);

/// Appends the members to the URL's query, percent-encoded.
std::string BuildQueryString(std::string_view url, const JSONObjectPtr& queryStrings);

/// `JSON::Parse`, except that a text which stops before its last bracket throws `FormatError`: the forgiving parser
/// would pass half an answer off as a whole one.
JSONNodePtr ParseAnswer(std::string_view body);

}  // namespace Corvana::Tools::WebRequest
