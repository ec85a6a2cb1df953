#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Label;
}

namespace Ostrel {

/// The pop-up of a weapon level-up between floors.
class NewWeaponPopup final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<NewWeaponPopup>& type);

  void SetData(int lvl);
  void Disp();

 private:
  engine::Ref<engine::Label> _weaponLvlText;
  engine::Ref<engine::Label> _weaponDmgText;
};

}  // namespace Ostrel
