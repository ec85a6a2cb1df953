#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

class WeaponData;

/// The weapon in the hands of the agent's show model.
class playerShowGun final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<playerShowGun>& type);

  void SetWeapon(const WeaponData& weapon);

  engine::Ref<engine::Transform> weaponAnchor;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SceneObject> _weaponInstance;
};
