/*
 * Swaps the mounted weapon and tells the animator its type.
 */
#include "game/level/agent/player_show_gun.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/combat/weapon_data.h"

void playerShowGun::Describe(engine::TypeBuilder<playerShowGun>& type) {
  type.Field("weaponAnchor", &playerShowGun::weaponAnchor).Field("_animator", &playerShowGun::_animator);
}

void playerShowGun::SetWeapon(const WeaponData& weapon) {
  // Has to precede the next line, which overwrites the only reference kept here to the old weapon.
  engine::Destroy(_weaponInstance);
  _weaponInstance = weapon.Mount(*weaponAnchor);
  _animator->SetInteger("WeaponType", static_cast<int>(weapon.weaponType));
}
