/*
 * Mounts the weapon on the character's model, passes recoil on to its animations and shows blood
 * on a hit. The weapon the shooter already holds is mounted at the start; later changes come
 * through `SetWeapon`.
 */
#include "game/level/characters/character_model.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/characters/character_animations.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"

namespace Ostrel {

void CharacterModel::Describe(engine::TypeBuilder<CharacterModel>& type) {
  type.Field("bloodParticles", &CharacterModel::bloodParticles)
      .Field("aimAnchor", &CharacterModel::aimAnchor)
      .Field("weaponAnchor", &CharacterModel::weaponAnchor);
}

void CharacterModel::OnWake() { _characterAnimations = GetComponent<CharacterAnimations>(); }

void CharacterModel::OnStart() {
  const auto shooter = GetComponentInParent<GuyShooter>();
  if (shooter && shooter->Weapon) SetWeapon(*shooter->Weapon);
  GetComponentInParent<Guy>()->OnHit.Add(this, &CharacterModel::OnHit);
}

void CharacterModel::SetWeapon(const WeaponData& weapon) {
  // The old instance goes first, so that the anchor does not end up with two weapons.
  engine::Destroy(_weaponInstance);
  _weaponInstance = weapon.Mount(*weaponAnchor);
  _characterAnimations->SetWeapon(weapon);
}

void CharacterModel::Recoil() { _characterAnimations->Shoot(); }

void CharacterModel::OnHit(engine::Vec3 hitDirection) {
  // Blood sprays back against the hit: a direction of (0, 0, 1) turns the particles to (0, 0, -1).
  // A zero direction gives nothing to turn to, so they keep their last rotation.
  if (hitDirection != engine::Vec3{}) bloodParticles->GetTransform().SetRotation(engine::LookRotation(-hitDirection));
  bloodParticles->Play();
}

}  // namespace Ostrel
