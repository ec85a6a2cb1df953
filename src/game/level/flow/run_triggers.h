#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

/// Starts the elevator hand-over when the agent first walks in.
class NextFloorTrigger final : public engine::Behaviour {
  void OnTriggerEnter(engine::Collider& other) override;

  bool _triggered = false;
};

/// Announces the boss when the agent first walks in.
class DoorTrigger final : public engine::Behaviour {
  void OnTriggerEnter(engine::Collider& other) override;

  bool _triggered = false;
};

/// Wins the building when the agent walks in.
class WinTrigger final : public engine::Behaviour {
  void OnTriggerEnter(engine::Collider& other) override;
};

/// Loses the run when the agent walks in.
class LooseTrigger final : public engine::Behaviour {
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Ostrel
