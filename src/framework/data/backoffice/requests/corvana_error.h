#pragma once

#include "engine/base/errors.h"
#include "engine/reflect/type.h"
#include "framework/core/json/json_ptr.h"

namespace Corvana::Services::DevTools::Request {

/// The back office's error codes. An answer may also carry one that has no name here.
enum class ERROR_STATUS : std::int32_t {
  UNKNOWN_ERROR = -1,
  NETWORK_ERROR = 66,
  UNGIVEN_X = 100,
  ID_ALREADY_USED = 200,
  PREFIX_TOO_SHORT = 201,
  X_NOT_FOUND = 300,
  MEMBER_NOT_FOUND = 301,
  USER_NOT_FOUND = 302,
  LOGGING_NEEDS = 400,
  PAGE_NOT_FOUND = 404,
  FORM_ERROR = 408,
  ACCESS_DENIED = 500,
  MEMBER_NOT_IN_ORGANIZATION = 501,
  MEMBER_WRONG_ACCESS_ORGANIZATION = 502,
  MEMBER_NOT_IN_APPLICATION = 503,
  MEMBER_WRONG_ACCESS_APPLICATION = 504,
  WRONG_PASSWORD = 600,
  WRONG_TOKEN = 601,
  WRONG_APP_TOKEN = 602,
  DEPRECATED_APP_VERSION = 603,
  INCOMPATIBLE_FACEBOOK_ID_AND_MAIL = 604,
  WRONG_CODE = 605,
  ACCOUNT_NOT_VERIFIED = 606,
  NOT_LOGGED_IN = 607,
  FORBIDDEN_ACTION = 700,
  FEATURE_UNAVAILABLE = 701,
  ALREADY_OPERATED = 702,
  NOT_ENOUGH_COINS = 703,
  NOT_ENOUGH_X = 711,
  CANNOT_RECEIVE_MONEY = 708,
  INVALID_IAP_RECEIPT = 709,
  FRIENDSHIP_WRONG_STATUS = 704,
  GAME_GIFT_WRONG_STATUS = 705,
  GAME_REQUEST_WRONG_STATUS = 706,
  CHALLENGE_REQUEST_WRONG_STATUS = 707,
  COULD_NOT_FIND_OPPONENT = 710,
  CRYPTO_FAILED = 713,
  FILE_WRONG_EXTENSION = 800,
  FILE_FORBIDDEN_TYPE = 801,
  ARE_YOU_A_BOT = 900,
  YOU_ARE_BANNED = 901,
};
void Describe(engine::TypeBuilder<ERROR_STATUS>& type);

/// The error with which the back office refused a call.
struct CorvanaError : engine::Error {
  CorvanaError(ERROR_STATUS code, const std::string& message) : Error(message), Code(code) {}

  /// From {"code", "message"}.
  explicit CorvanaError(const Libs::JSON::JSONObjectPtr& json);

  /// The code of a rejection; nothing when it is not the back office's.
  static std::optional<ERROR_STATUS> CodeOf(const std::exception_ptr& error);

  ERROR_STATUS Code;
};

}  // namespace Corvana::Services::DevTools::Request
