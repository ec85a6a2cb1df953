#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

/// A warning overlay, whose animator takes the triggers "Show" and "Close".
class EnvironmentCheckerBehaviour final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<EnvironmentCheckerBehaviour>& type);

  /// Closes the registered overlay, whichever this one is, and destroys it once it has had time to leave.
  void OnClose();

  engine::Ref<engine::Animator> animator;
};

namespace EnvironmentChecker {

/// The registered overlay; assign to register one. Showing or closing without one throws `NullReferenceError`.
engine::Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();

/// Shows the overlay after a moment of real time. The caller starts the routine.
engine::Routine DisplayWarning();

}  // namespace EnvironmentChecker
