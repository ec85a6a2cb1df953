#pragma once

#include "engine/scene/behaviour.h"

namespace app {

/// Something of the host's that covers the game. The back key dismisses the newest, and the game does not hear of it.
class HostModal : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<HostModal>& type);

  virtual void Dismiss() = 0;

 protected:
  /// Takes it off the screen. False when that has happened already, so that nothing is answered twice.
  bool Close();

 private:
  void OnWake() final;
};

}  // namespace app
