#pragma once

#include <vector>

#include "engine/physics/collider_set.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/runtime/system.h"

namespace engine::physics {

/// The physics step: the moves that were asked for, then the dynamic bodies, then the triggers.
class PhysicsWorld final : public System {
 public:
  Proxy& Add(Collider& collider);
  void Remove(Proxy& proxy);
  void QueueMove(Rigidbody& body) { _moving.emplace_back(body); }

  ColliderSet& Colliders() { return _colliders; }
  Dynamics& GetDynamics() { return _dynamics; }

  void OnSimulate() override;

 private:
  ColliderSet _colliders;
  Dynamics _dynamics{_colliders};
  TriggerContacts _triggers;
  std::vector<Ref<Rigidbody>> _moving;
};

}  // namespace engine::physics
