/*
 * Forwards login, user information and share requests to the Android host by method name. The
 * calls return nothing here; answers reach the game through the callbacks of `SocialManager`.
 */
#pragma once

#include "bridge/kit/android_bridge.h"
#include "bridge/social/social_base.h"

namespace Zeph {

/// The social calls as the host spells them.
class SocialAndroid final : public SocialBase {
 public:
  void Login(int type) override { AndroidBridge::Instance().CallFun("login", {type}); }
  void GetUserInfo(int type) override { AndroidBridge::Instance().CallFun("getUserInfo", {type}); }
  void Share(const std::optional<StringMap>& attributes) override {
    AndroidBridge::Instance().CallFun("share", {DicToMap(attributes)});
  }
};

}  // namespace Zeph
