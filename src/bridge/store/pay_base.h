#pragma once

#include <string>

#include "engine/reflect/type.h"

namespace Zeph {

/// The exit and store calls of a platform, with the answers of one that has no host.
class PayBase {
 public:
  static void Describe(engine::TypeBuilder<PayBase>& /*type*/) {}

  virtual ~PayBase() = default;

  virtual void init() {}
  /// Whether the host has an exit dialog of its own.
  virtual bool IsSupportExit() { return true; }
  virtual void OpenExitGame() {}
  /// Whether the host has a more-games page.
  virtual bool IsMoreGameBtn() { return true; }
  virtual void OpenMoreGame() {}
  virtual void OpenMarket(const std::string& /*packageName*/) {}
  /// Opens the game's rating page in the store.
  virtual void OpenAppraise() {}
};

/// The desktop object. Leaves the exit dialog to the game.
class PayPc final : public PayBase {
 public:
  bool IsSupportExit() override { return false; }
};

}  // namespace Zeph
