/*
 * Pairs requests to the platform object with answers that arrive later as text. Login and user
 * information have one handler slot each: a request fills the slot and then calls the platform,
 * and the answer empties it. An answer that finds its slot empty is dropped.
 */
#include "bridge/social/social_manager.h"

#include "bridge/social/social_android.h"

namespace Zeph {

void SocialManager::Describe(engine::TypeBuilder<SocialManager>& type) {
  type.Operation("LoginCallBack", &SocialManager::LoginCallBack)
      .Operation("GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack);
}

void SocialManager::init() { EnsureInterface<SocialAndroid, SocialPc>(); }

void SocialManager::Login(int type, LoginHandler callFun) {
  // Stored before the platform is called, so that an answer arriving during the call finds it. A
  // handler still pending is replaced and never runs.
  loginCallFun = std::move(callFun);
  Interface().Login(type);
}

void SocialManager::GetUserInfo(int type, UserInfoHandler callFun) {
  getUserInfoCallFun = std::move(callFun);
  Interface().GetUserInfo(type);
}

// Each handler is taken out before it runs, so that one which asks again keeps its new request.
void SocialManager::LoginCallBack(const std::string& result) {
  if (const auto handler = std::exchange(loginCallFun, nullptr)) handler(result == "true");
}

void SocialManager::GetUserInfoCallBack(const std::string& result) {
  if (!getUserInfoCallFun) return;
  // "abc#true" splits into "abc" and "true", so the handler gets success and "abc". Text without
  // '#' throws before the handler is taken out, which leaves the request pending.
  const auto parts = engine::Split(result, '#');
  if (parts.size() < 2) throw engine::FormatError("the user information has no '#' before its result");
  std::exchange(getUserInfoCallFun, nullptr)(parts[1] == "true", std::string(parts[0]));
}

}  // namespace Zeph
