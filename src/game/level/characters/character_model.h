#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class CharacterAnimations;
class WeaponData;

namespace Ostrel {

/// A character's visible body: it holds the weapon's model and sprays when hit.
class CharacterModel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CharacterModel>& type);

  void SetWeapon(const WeaponData& weapon);
  /// Kicks the arms as a shot leaves the weapon.
  void Recoil();

  engine::Ref<engine::ParticleSystem> bloodParticles;
  engine::Ref<engine::Transform> aimAnchor;
  engine::Ref<engine::Transform> weaponAnchor;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnHit(engine::Vec3 hitDirection);

  engine::Ref<CharacterAnimations> _characterAnimations;
  engine::Ref<engine::SceneObject> _weaponInstance;
};

}  // namespace Ostrel
