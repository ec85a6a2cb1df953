#pragma once

#include <functional>

#include "bridge/kit/bridge_singleton.h"
#include "bridge/social/social_base.h"

namespace Zeph {

/// Social login and sharing. One login and one request for user information can be pending at a time.
class SocialManager final : public Extend::BridgeSingleton<SocialManager, SocialBase> {
 public:
  static void Describe(engine::TypeBuilder<SocialManager>& type);

  using LoginHandler = std::function<void(bool succeeded)>;
  using UserInfoHandler = std::function<void(bool succeeded, const std::string& info)>;

  void Login(int type, LoginHandler callFun);
  void GetUserInfo(int type, UserInfoHandler callFun);
  void Share(const std::optional<StringMap>& attributes) { Interface().Share(attributes); }

  /// Host message: exactly "true" for a success.
  void LoginCallBack(const std::string& result);

  /// Host message: the information, '#', and "true" or "false".
  void GetUserInfoCallBack(const std::string& result);

 private:
  void init() override;

  LoginHandler loginCallFun;
  UserInfoHandler getUserInfoCallFun;
};

}  // namespace Zeph
