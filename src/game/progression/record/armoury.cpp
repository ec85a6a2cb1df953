/*
 * Turns weapon levels and skin numbers into changes of both the saved record and the agent.
 * Carrying a weapon or wearing a skin updates `GameDataManager` first and `PlayerSkinner` second,
 * while `Present` only fills widgets from a weapon it is given.
 */
#include "game/progression/record/armoury.h"

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/scroll_bar.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/record/game_data_manager.h"

namespace Armoury {
namespace {

constexpr float kFullBarDamage = 10;

}  // namespace

engine::Ref<WeaponData> WeaponOfLevel(int level) {
  // Level 1 sits at index 0.
  return Ostrel::PlayerSkinner::Instance()->_weaponData.at(level - 1);
}

void Carry(int level) {
  // Recorded first, since a weapon of another type rebuilds the agent from the record.
  GameDataManager::Instance()->SetUseWeapon(level);
  Ostrel::PlayerSkinner::Instance()->SetWeapon(WeaponOfLevel(level));
}

void UnlockAndWear(int skin) {
  GameDataManager::Instance()->SetSkinUnlockType(skin);
  GameDataManager::Instance()->SetUseSkin(skin);
  Ostrel::PlayerSkinner::Instance()->OnItemSelected(skin);
}

void Present(const WeaponData& weapon, engine::Label& level, engine::Label& name, engine::ScrollBar& attackBar) {
  level.SetText(std::to_string(weapon.Level));
  name.SetKey(weapon.Name);
  // Damage is shown as a share of the full bar: 5 gives 0.5.
  attackBar.SetSize(static_cast<float>(weapon.Damage) / kFullBarDamage);
}

}  // namespace Armoury
