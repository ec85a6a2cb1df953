#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

/// A trigger on the tutorial's floor that changes the walking tip.
class CollectibleGuide final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CollectibleGuide>& type);

 private:
  void OnWake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool collected = false;
};
