#include "framework/data/backoffice/requests/corvana_error.h"

#include "engine/reflect/type_builder.h"
#include "framework/core/json/json_object.h"

namespace Corvana::Services::DevTools::Request {

void Describe(engine::TypeBuilder<ERROR_STATUS>& type) {
  using enum ERROR_STATUS;
  type.Value("UNKNOWN_ERROR", UNKNOWN_ERROR)
      .Value("NETWORK_ERROR", NETWORK_ERROR)
      .Value("UNGIVEN_X", UNGIVEN_X)
      .Value("ID_ALREADY_USED", ID_ALREADY_USED)
      .Value("PREFIX_TOO_SHORT", PREFIX_TOO_SHORT)
      .Value("X_NOT_FOUND", X_NOT_FOUND)
      .Value("MEMBER_NOT_FOUND", MEMBER_NOT_FOUND)
      .Value("USER_NOT_FOUND", USER_NOT_FOUND)
      .Value("LOGGING_NEEDS", LOGGING_NEEDS)
      .Value("PAGE_NOT_FOUND", PAGE_NOT_FOUND)
      .Value("FORM_ERROR", FORM_ERROR)
      .Value("ACCESS_DENIED", ACCESS_DENIED)
      .Value("MEMBER_NOT_IN_ORGANIZATION", MEMBER_NOT_IN_ORGANIZATION)
      .Value("MEMBER_WRONG_ACCESS_ORGANIZATION", MEMBER_WRONG_ACCESS_ORGANIZATION)
      .Value("MEMBER_NOT_IN_APPLICATION", MEMBER_NOT_IN_APPLICATION)
      .Value("MEMBER_WRONG_ACCESS_APPLICATION", MEMBER_WRONG_ACCESS_APPLICATION)
      .Value("WRONG_PASSWORD", WRONG_PASSWORD)
      .Value("WRONG_TOKEN", WRONG_TOKEN)
      .Value("WRONG_APP_TOKEN", WRONG_APP_TOKEN)
      .Value("DEPRECATED_APP_VERSION", DEPRECATED_APP_VERSION)
      .Value("INCOMPATIBLE_FACEBOOK_ID_AND_MAIL", INCOMPATIBLE_FACEBOOK_ID_AND_MAIL)
      .Value("WRONG_CODE", WRONG_CODE)
      .Value("ACCOUNT_NOT_VERIFIED", ACCOUNT_NOT_VERIFIED)
      .Value("NOT_LOGGED_IN", NOT_LOGGED_IN)
      .Value("FORBIDDEN_ACTION", FORBIDDEN_ACTION)
      .Value("FEATURE_UNAVAILABLE", FEATURE_UNAVAILABLE)
      .Value("ALREADY_OPERATED", ALREADY_OPERATED)
      .Value("NOT_ENOUGH_COINS", NOT_ENOUGH_COINS)
      .Value("NOT_ENOUGH_X", NOT_ENOUGH_X)
      .Value("CANNOT_RECEIVE_MONEY", CANNOT_RECEIVE_MONEY)
      .Value("INVALID_IAP_RECEIPT", INVALID_IAP_RECEIPT)
      .Value("FRIENDSHIP_WRONG_STATUS", FRIENDSHIP_WRONG_STATUS)
      .Value("GAME_GIFT_WRONG_STATUS", GAME_GIFT_WRONG_STATUS)
      .Value("GAME_REQUEST_WRONG_STATUS", GAME_REQUEST_WRONG_STATUS)
      .Value("CHALLENGE_REQUEST_WRONG_STATUS", CHALLENGE_REQUEST_WRONG_STATUS)
      .Value("COULD_NOT_FIND_OPPONENT", COULD_NOT_FIND_OPPONENT)
      .Value("CRYPTO_FAILED", CRYPTO_FAILED)
      .Value("FILE_WRONG_EXTENSION", FILE_WRONG_EXTENSION)
      .Value("FILE_FORBIDDEN_TYPE", FILE_FORBIDDEN_TYPE)
      .Value("ARE_YOU_A_BOT", ARE_YOU_A_BOT)
      .Value("YOU_ARE_BANNED", YOU_ARE_BANNED);
}

CorvanaError::CorvanaError(const Libs::JSON::JSONObjectPtr& json)
    : CorvanaError(static_cast<ERROR_STATUS>(json["code"].ToInt()), json["message"].ToText().value_or("")) {}

std::optional<ERROR_STATUS> CorvanaError::CodeOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const CorvanaError& refusal) {
    return refusal.Code;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace Corvana::Services::DevTools::Request
