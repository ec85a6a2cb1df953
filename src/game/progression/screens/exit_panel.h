#pragma once

#include "engine/scene/behaviour.h"

/// The game's own exit confirmation, for when the host has none.
class ExitPanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ExitPanel>& type);

  void SureClick();
  void CancleClick();
};
