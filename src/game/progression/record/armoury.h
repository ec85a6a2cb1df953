#pragma once

#include "engine/base/ref.h"

namespace engine {
class Label;
class ScrollBar;
}  // namespace engine

class WeaponData;

/// The weapon and skin catalogues as the home screen uses them.
namespace Armoury {

/// Levels count from 1. Throws `std::out_of_range`.
engine::Ref<WeaponData> WeaponOfLevel(int level);

/// Puts the weapon in the agent's hands and records it as carried.
void Carry(int level);

void UnlockAndWear(int skin);

/// Fills the widgets that present a weapon.
void Present(const WeaponData& weapon, engine::Label& level, engine::Label& name, engine::ScrollBar& attackBar);

}  // namespace Armoury
