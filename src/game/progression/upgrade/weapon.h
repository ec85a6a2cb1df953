#pragma once

#include "engine/assets/asset.h"
#include "engine/base/ref.h"
#include "engine/reflect/type_builder.h"
#include "game/level/combat/weapon_data.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace Ostrel {

/// The level-up page's own description of a weapon. Play uses `WeaponData`.
class Weapon final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Weapon>& type);

  WeaponType weaponType = WeaponType::Gun;
  engine::Ref<engine::Template> weaponTemplate;
  float FireRate = 0;
  float Range = 0;
  float Angle = 360;
  int Damage = 1;
  engine::Ref<engine::Sprite> Icon;
};

}  // namespace Ostrel
