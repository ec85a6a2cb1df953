#pragma once

#include "framework/core/json/json_based_class.h"

namespace Corvana::Services::DevTools::Request {

/// A call as it waits in the pool. Its JSON form never holds a token: it gets the current one when it is sent.
class APIRequest final : public Libs::JSON::JSONBasedClass {
 public:
  APIRequest() = default;
  explicit APIRequest(std::string route, Libs::JSON::JSONObjectPtr parameters = nullptr, bool useAppSlug = true)
      : Route(std::move(route)), Parameters(std::move(parameters)), UseAppSlug(useAppSlug) {}

  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;

  /// Only the route is left to tell an administrator's call from a player's.
  bool UseAdmin() const;

  std::string Route;
  Libs::JSON::JSONObjectPtr Parameters;
  bool UseAppSlug = false;
};

using APIRequestPtr = Libs::JSON::JSONPtr<APIRequest>;

}  // namespace Corvana::Services::DevTools::Request
