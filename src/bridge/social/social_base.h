#pragma once

#include <optional>
#include <string>

#include "bridge/kit/string_map.h"
#include "engine/reflect/type.h"

namespace Zeph {

/// The social calls of a platform, with the answers of one that has no host.
class SocialBase {
 public:
  static void Describe(engine::TypeBuilder<SocialBase>& /*type*/) {}

  virtual ~SocialBase() = default;

  virtual void init() {}
  virtual void Login(int /*type*/) {}
  virtual void GetUserInfo(int /*type*/) {}
  virtual void Share(const std::optional<StringMap>& /*attributes*/) {}
};

/// The desktop object. Never answers.
class SocialPc final : public SocialBase {};

}  // namespace Zeph
