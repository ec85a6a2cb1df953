#include "game/progression/record/player_data.h"

#include <algorithm>

namespace {

/// Beyond any real play, and far enough from the integer's limit to go on counting.
constexpr int kMaxCount = 1'000'000'000;
/// Prices grow exponentially with this counter; they are out of any player's reach long before it.
constexpr int kMaxBuyCount = 1000;

}  // namespace

void PlayerData::BringIntoRange(int skinCount) {
  const auto isSkin = [skinCount](int skin) { return skin >= 0 && skin < skinCount; };
  if (!isSkin(curSkin)) curSkin = 0;
  std::erase_if(skinUnLockType, [&](const auto& skin) { return !isSkin(skin.first); });

  hightWeapon = std::clamp(hightWeapon, 1, kWeaponLevels);
  // Only a trial carries a weapon above the best reached, and a trial ends with the run that started it.
  curWeapon = std::clamp(curWeapon, 1, hightWeapon);
  key = std::clamp(key, 0, kMaxCount);
  doubleEarningCount = std::clamp(doubleEarningCount, 0, kMaxCount);

  if (weaponBuyCount.size() > kWeaponLevels) weaponBuyCount.resize(kWeaponLevels);
  for (std::int32_t& count : weaponBuyCount) count = std::clamp(count, 1, kMaxBuyCount);

  // A tile outside the open slots moves to a free one, if there is any.
  const int openSlots = std::min(hightWeapon + 1, kSlots);
  std::vector<int> strays;
  for (auto& [slot, level] : weaponLeveGrid) {
    level = std::clamp(level, 0, kWeaponLevels);
    if (level > 0 && (slot < 1 || slot > openSlots)) strays.push_back(level);
  }
  std::erase_if(weaponLeveGrid, [openSlots](const auto& slot) { return slot.first < 1 || slot.first > openSlots; });
  for (int slot = 1; slot <= openSlots && !strays.empty(); ++slot) {
    if (weaponLeveGrid[slot] != 0) continue;
    weaponLeveGrid[slot] = strays.back();
    strays.pop_back();
  }
}
