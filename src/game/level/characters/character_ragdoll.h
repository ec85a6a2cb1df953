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
  /// Degrees from the camera's line of sight, seen from above, within which no push throws a body away from the camera:
  /// on his back along that line, his head away, a body shows from above and behind the outline of a guard standing.
  float clearOfSight = 0.0f;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDead(engine::Vec3 hitDirection);
  void OnImpulse(engine::Vec3 direction) { AddForce(ClearOfSight(direction) * projectionForce); }
  /// The direction turned about the upright, if need be, to lie at least `clearOfSight` from the line of sight.
  engine::Vec3 ClearOfSight(engine::Vec3 direction) const;
  void OnAlive() { SetRagdollActive(false); }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<CharacterAnimations> _characterAnimations;
  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
  bool _isActive = false;
};
