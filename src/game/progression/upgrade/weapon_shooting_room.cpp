/*
 * Swaps the weapon model in a container and strips its gun, leaving only something to look at.
 */
#include "game/progression/upgrade/weapon_shooting_room.h"

#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "game/level/combat/guy_shooter_gun.h"

namespace Ostrel {

void WeaponShootingRoom::Describe(engine::TypeBuilder<WeaponShootingRoom>& type) {
  type.Field("_weaponContainer", &WeaponShootingRoom::_weaponContainer)
      .Operation("SetWeaponModel", &WeaponShootingRoom::SetWeaponModel);
}

void WeaponShootingRoom::SetWeaponModel(engine::Ref<engine::Template> model) {
  engine::Transform& container = _weaponContainer->GetTransform();
  // Clear first, or the new model would be among the children destroyed.
  for (engine::Transform* child : container.Children()) engine::Destroy(child->Owner());
  // Destroys the gun component only; the model stays.
  engine::Destroy(engine::Instantiate(model, container)->GetComponent<GuyShooterGun>());
}

}  // namespace Ostrel
