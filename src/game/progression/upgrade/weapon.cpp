/*
 * Lists a weapon asset's fields by name for the reflection system; there is no other logic, and
 * the starting values stand in the class itself.
 */
#include "game/progression/upgrade/weapon.h"

#include "engine/assets/template.h"
#include "engine/render/sprite.h"

namespace Ostrel {

void Weapon::Describe(engine::TypeBuilder<Weapon>& type) {
  type.Field("weaponType", &Weapon::weaponType)
      .Field("weaponTemplate", &Weapon::weaponTemplate)
      .Field("FireRate", &Weapon::FireRate)
      .Field("Range", &Weapon::Range)
      .Field("Angle", &Weapon::Angle)
      .Field("Damage", &Weapon::Damage)
      .Field("Icon", &Weapon::Icon);
}

}  // namespace Ostrel
