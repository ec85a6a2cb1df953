#pragma once

#include "framework/core/json/json_based_class.h"
#include "framework/data/backoffice/requests/corvana_error.h"

namespace Corvana::Services::DevTools::Request {

enum class CORVANA_STATUS : std::int32_t { SUCCESS = 1, ERROR = 0 };
void Describe(engine::TypeBuilder<CORVANA_STATUS>& type);

class APIResponse;
using APIResponsePtr = Libs::JSON::JSONPtr<APIResponse>;

/// An answer of the back office: {"data": {...}, "status": 1, "errors": [{"code", "message"}]}.
class APIResponse : public Libs::JSON::JSONBasedClass {
 public:
  /// A success without data.
  APIResponse() = default;
  explicit APIResponse(const Libs::JSON::JSONObjectPtr& json) { APIResponse::Init(json); }

  /// Shared by everybody: do not change them.
  static APIResponsePtr SuccessResponse();
  static APIResponsePtr FailResponse();

  using JSONBasedClass::Init;
  /// Adds to `Errors`. Throws `InvalidCastError` for an error that is not an object.
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;

  /// For logs, and therefore with the data's tokens and passwords hidden.
  std::string ToString() const override;

  bool IsSuccess() const { return Status == static_cast<int>(CORVANA_STATUS::SUCCESS); }

  int Status = static_cast<int>(CORVANA_STATUS::SUCCESS);
  Libs::JSON::JSONObjectPtr Data;  ///< None when the call has no result.
  std::vector<CorvanaError> Errors;
};

class LoginResponse;
using LoginResponsePtr = Libs::JSON::JSONPtr<LoginResponse>;

/// The answer to a login, and what the framework's start-up resolves with.
class LoginResponse final : public APIResponse {
 public:
  explicit LoginResponse(const APIResponse& response);

  /// Shared by everybody: do not change them.
  static LoginResponsePtr ValidResponse();
  static LoginResponsePtr InvalidResponse();

  bool IsNewUser = false;
  std::optional<std::string> MergeFrom;
};

}  // namespace Corvana::Services::DevTools::Request
