#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace Ostrel {

/// The elevator of a floor's first or last room. It starts open, and its movements are states of its animator.
class Elevator final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Elevator>& type);

  /// Shows the number as it is given, with the building's total: "3/10".
  void SetFloorIndex(int index);
  void Open();
  void Close();
  void GoUp();

  /// Arrives from below.
  void FromGoUp();
  void Ding();
  engine::Ref<engine::Transform> GetContainer() const { return container; }

  engine::Ref<engine::Label> floorIndex;
  engine::Ref<engine::Transform> container;  ///< Carries the agent during a ride.

 private:
  void OnWake() override;

  engine::Ref<engine::Animator> _animator;
};

}  // namespace Ostrel
