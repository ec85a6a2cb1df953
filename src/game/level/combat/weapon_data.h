#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/ref.h"
#include "engine/reflect/type_builder.h"

namespace engine {
class SceneObject;
class Sprite;
class Template;
class Transform;
}  // namespace engine

/// One weapon: how it shoots, how it is shown and what it is worth on the merge grid.
class WeaponData final : public engine::Asset {
 public:
  /// How the weapon is held.
  enum class WeaponType { Gun = 0, Rifle = 1 };
  enum class WeaponAttribute { None = 0, Fire = 1 };

  static void Describe(engine::TypeBuilder<WeaponData>& type);

  /// Makes a copy of the model, as a child of `anchor` and in its pose.
  engine::Ref<engine::SceneObject> Mount(engine::Transform& anchor) const;

  WeaponType weaponType = WeaponType::Gun;
  WeaponAttribute weaponAttribute = WeaponAttribute::None;
  engine::Ref<engine::Template> weaponTemplate;
  float FireRate = 10.0f;  ///< Shots a second at most; every shot also needs a full aim.
  float Range = 15.0f;
  float Angle = 360.0f;  ///< Degrees, centred on the shooter's forward direction.
  int Damage = 1;        ///< Lives taken by a shot.
  int ability = 1;
  engine::Ref<engine::Sprite> Icon;
  std::string Name;
  int Level = 0;              ///< From 1.
  int RewardKey = 0;          ///< Keys for reaching this level on the merge grid.
  float IntervalTime = 6.0f;  ///< Seconds over which it earns its income on the merge grid.
  float c2 = 1.05f;           ///< Each purchase multiplies its price by this.
};

void Describe(engine::TypeBuilder<WeaponData::WeaponType>& type);
void Describe(engine::TypeBuilder<WeaponData::WeaponAttribute>& type);

namespace Ostrel {

using WeaponType = WeaponData::WeaponType;

}  // namespace Ostrel
