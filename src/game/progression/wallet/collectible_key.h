#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Ostrel {

/// A key lying in a room. Pays once, when the agent touches it.
class CollectibleKey final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CollectibleKey>& type);

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  bool collected = false;
};

}  // namespace Ostrel
