/*
 * Fills the new weapon popup's two labels from one level number and triggers its animation.
 */
#include "game/level/flow/new_weapon_popup.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"

namespace Ostrel {

void NewWeaponPopup::Describe(engine::TypeBuilder<NewWeaponPopup>& type) {
  type.Field("_weaponLvlText", &NewWeaponPopup::_weaponLvlText)
      .Field("_weaponDmgText", &NewWeaponPopup::_weaponDmgText)
      .Operation("SetData", &NewWeaponPopup::SetData)
      .Operation("Disp", &NewWeaponPopup::Disp);
}

void NewWeaponPopup::SetData(int lvl) {
  // Translation comes before the upper-casing, because the lookup needs the text exactly as
  // written here.
  _weaponLvlText->SetText(fmt::format("{} {}", engine::ToUpper(engine::Localization::Translate("Weapon level")), lvl));
  // The damage label shows the level number itself.
  _weaponDmgText->SetText(std::to_string(lvl));
}

void NewWeaponPopup::Disp() { GetComponent<engine::Animator>()->SetTrigger("Disp"); }

}  // namespace Ostrel
