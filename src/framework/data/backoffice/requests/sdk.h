#pragma once

#include "engine/async/promise.h"
#include "framework/data/backoffice/requests/api_response.h"

/// The start-up gate that every call to the back office passes.
namespace Corvana::SDK {

/// Starts the client once, and again after a start-up that failed. With `autoCreateAccount`, a new start-up first
/// sends the pooled requests. `isSDKInit` marks a call made by the start-up itself, which passes at once.
engine::Promise<Services::DevTools::Request::LoginResponsePtr> Init(bool autoCreateAccount = true, bool isAdmin = false,
                                                                    bool isSDKInit = false);

/// Begins a start-up with an account and resolves without waiting for it. Failures are logged.
engine::Promise<bool> InitServices();

/// Posts an empty form to the production host.
engine::Promise<Libs::JSON::JSONNodePtr> Ping();

/// The start-up keeps nothing that could be cleared.
inline void ClearCache() {}

}  // namespace Corvana::SDK
