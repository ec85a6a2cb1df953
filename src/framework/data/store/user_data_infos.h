#pragma once

#include "framework/core/runtime/singleton.h"

namespace Corvana::Services::MetaGame::UserDataInfos {

/// Records the version with which the player began, when it is first used.
class UserDataInfos : public Tools::Class::Singleton<UserDataInfos> {
 public:
  static constexpr char FIRST_VERSION_PLAYED[] = "FIRST_VERSION_PLAYED_BY_USER";

  UserDataInfos();

  const bool IsFirstSession;  ///< No earlier run had made the record.
};

}  // namespace Corvana::Services::MetaGame::UserDataInfos
