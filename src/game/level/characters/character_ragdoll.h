#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

class CharacterAnimations;

/// Lets a dead character's limbs fall, and gives them back to the animator when it is revived.
class CharacterRagdoll final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CharacterRagdoll>& type);

  void SetRagdollActive(bool active);
  /// An impulse on the chest.
  void AddForce(engine::Vec3 force);

  engine::Ref<engine::Rigidbody> chest;
  float projectionForce = 0.0f;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDead(engine::Vec3 hitDirection);
  void OnImpulse(engine::Vec3 direction) { AddForce(direction * projectionForce); }
  void OnAlive() { SetRagdollActive(false); }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<CharacterAnimations> _characterAnimations;
  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
  bool _isActive = false;
};
