#include "game/level/characters/character_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/characters/character_animations.h"
#include "game/level/characters/guy.h"

void CharacterRagdoll::Describe(engine::TypeBuilder<CharacterRagdoll>& type) {
  type.Field("chest", &CharacterRagdoll::chest)
      .Field("projectionForce", &CharacterRagdoll::projectionForce)
      .Field("clearOfSight", &CharacterRagdoll::clearOfSight)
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
  // A hit on a body that is already limp only pushes it: turned, it would swing round the spot where it stood, and
  // made limp anew, it would stop dead wherever it was, in the air too.
  if (!_isActive) {
    // Limp on legs without knees, a body that nothing pushes stands on its stride: a flame, say, pushes it over
    // backwards, as a shot from the front would.
    if (hitDirection == engine::Vec3{}) hitDirection = -GetTransform().Forward();
    GetTransform().SetRotation(engine::LookRotation(-ClearOfSight(hitDirection)));
    SetRagdollActive(true);
  }
  OnImpulse(hitDirection);
}

engine::Vec3 CharacterRagdoll::ClearOfSight(engine::Vec3 direction) const {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const engine::Vec3 level = engine::Normalized(engine::Vec3(direction.x, 0, direction.z));
  if (clearOfSight <= 0.0f || !camera || level == engine::Vec3(0)) return direction;
  const engine::Transform& view = camera->GetTransform();
  const engine::Vec3 sight = engine::Normalized(engine::Vec3(view.Forward().x, 0, view.Forward().z));
  const float off = engine::Angle(sight, level);
  if (sight == engine::Vec3(0) || off >= clearOfSight) return direction;

  // Further to the side of the line where it already is; one right on it goes to the side of the view that it is on.
  float side = glm::cross(sight, level).y;
  if (side == 0.0f) side = glm::cross(sight, GetTransform().Position() - view.Position()).y;
  return engine::AngleAxis((side < 0.0f ? -1.0f : 1.0f) * (clearOfSight - off), engine::kUp) * direction;
}
