/*
 * Registers a collider with the set first and dynamics second; removal tells triggers and dynamics
 * before the set.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/rigidbody.h"

namespace engine::physics {

Proxy& PhysicsWorld::Add(Collider& collider) {
  Proxy& proxy = _colliders.Add(collider);
  _dynamics.OnColliderAdded(proxy);
  return proxy;
}

void PhysicsWorld::Remove(Proxy& proxy) {
  _triggers.Forget(proxy);
  _dynamics.OnColliderRemoved(proxy);
  _colliders.Remove(proxy);
}

void PhysicsWorld::OnSimulate() {
  for (const Ref<Rigidbody>& body : _moving) {
    // An entry whose reference has become empty since it was queued is skipped.
    if (body) body->ApplyMove();
  }
  _moving.clear();
  _dynamics.Step(Time::Delta());
  _triggers.Update(_colliders);
}

}  // namespace engine::physics
