#include "game/level/characters/character_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/characters/character_animations.h"
#include "game/level/characters/guy.h"

void CharacterRagdoll::Describe(engine::TypeBuilder<CharacterRagdoll>& type) {
  type.Field("chest", &CharacterRagdoll::chest)
      .Field("projectionForce", &CharacterRagdoll::projectionForce)
      .Operation("SetRagdollActive", &CharacterRagdoll::SetRagdollActive)
      .Operation("AddForce", &CharacterRagdoll::AddForce);
}

void CharacterRagdoll::OnWake() {
  _animator = GetComponent<engine::Animator>();
  _characterAnimations = GetComponent<CharacterAnimations>();
  _rigidbodies = GetComponentsInChildren<engine::Rigidbody>();
}

void CharacterRagdoll::OnStart() {
  SetRagdollActive(false);
  const auto guy = GetComponentInParent<Ostrel::Guy>();
  guy->OnDead.Add(this, &CharacterRagdoll::OnDead);
  guy->OnImpulse.Add(this, &CharacterRagdoll::OnImpulse);
  guy->OnAlive.Add(this, &CharacterRagdoll::OnAlive);
}

void CharacterRagdoll::SetRagdollActive(bool active) {
  _isActive = active;
  _animator->SetEnabled(!active);
  _characterAnimations->SetEnabled(!active);
  for (const engine::Ref<engine::Rigidbody>& body : _rigidbodies) {
    body->SetKinematic(!active);
    body->SetDetectCollisions(active);
    body->SetVelocity({});
  }
}

void CharacterRagdoll::AddForce(engine::Vec3 force) { chest->AddImpulse(force); }

void CharacterRagdoll::OnDead(engine::Vec3 hitDirection) {
  // Turning a body that already lies there would swing it round the spot where it stood.
  const bool wasActive = _isActive;
  if (!wasActive && hitDirection != engine::Vec3{}) GetTransform().SetRotation(engine::LookRotation(-hitDirection));
  SetRagdollActive(true);
  // Limp on legs without knees, a body that nothing pushes stands on its stride: a flame, say, pushes it over
  // backwards, as a shot from the front would.
  if (!wasActive && hitDirection == engine::Vec3{}) hitDirection = -GetTransform().Forward();
  OnImpulse(hitDirection);
}
