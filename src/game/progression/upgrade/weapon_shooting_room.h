#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace Ostrel {

/// Shows one weapon model, which cannot fire.
class WeaponShootingRoom final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<WeaponShootingRoom>& type);

  void SetWeaponModel(engine::Ref<engine::Template> model);

 private:
  engine::Ref<engine::SceneObject> _weaponContainer;
};

}  // namespace Ostrel
