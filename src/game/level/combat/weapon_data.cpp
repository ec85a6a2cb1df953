/*
 * Binds a weapon's values and its two enums to their reflected names, and creates the weapon's
 * model in the scene from its template.
 */
#include "game/level/combat/weapon_data.h"

#include "engine/assets/template.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

// An enum can't have member functions, so the descriptions of both enums are free functions.
void Describe(engine::TypeBuilder<WeaponData::WeaponType>& type) {
  type.Value("Gun", WeaponData::WeaponType::Gun).Value("Rifle", WeaponData::WeaponType::Rifle);
}

void Describe(engine::TypeBuilder<WeaponData::WeaponAttribute>& type) {
  type.Value("None", WeaponData::WeaponAttribute::None).Value("Fire", WeaponData::WeaponAttribute::Fire);
}

void WeaponData::Describe(engine::TypeBuilder<WeaponData>& type) {
  type.Field("weaponType", &WeaponData::weaponType)
      .Field("weaponAttribute", &WeaponData::weaponAttribute)
      .Field("weaponTemplate", &WeaponData::weaponTemplate)
      .Field("FireRate", &WeaponData::FireRate)
      .Field("Range", &WeaponData::Range)
      .Field("Angle", &WeaponData::Angle)
      .Field("Damage", &WeaponData::Damage)
      .Field("ability", &WeaponData::ability)
      .Field("Icon", &WeaponData::Icon)
      .Field("Name", &WeaponData::Name)
      .Field("Level", &WeaponData::Level)
      .Field("RewardKey", &WeaponData::RewardKey)
      .Field("IntervalTime", &WeaponData::IntervalTime)
      .Field("c2", &WeaponData::c2);
}

// The instance takes the anchor's position and rotation. Each call creates another one and leaves
// earlier ones alone, so a caller that changes weapons needs the returned handle to remove the old
// model.
engine::Ref<engine::SceneObject> WeaponData::Mount(engine::Transform& anchor) const {
  return engine::Instantiate(weaponTemplate, anchor.Position(), anchor.Rotation(), anchor);
}
