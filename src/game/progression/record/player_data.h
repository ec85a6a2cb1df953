#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// What the player keeps between runs. The members' names and order are those of the save file.
struct PlayerData {
  static constexpr int kWeaponLevels = 32;
  static constexpr int kSlots = 12;

  /// Brings every value into range, so that a record from an edited or damaged file can be played.
  void BringIntoRange(int skinCount);

  bool operator==(const PlayerData&) const = default;

  std::int32_t curSkin = 0;
  std::int32_t curWeapon = 1;    ///< Level of the weapon carried.
  std::int32_t hightWeapon = 1;  ///< Highest level reached.
  std::int32_t key = 1;
  std::int32_t doubleEarningCount = 0;                  ///< Boosts counted today.
  std::vector<std::int32_t> weaponBuyCount;             ///< By level - 1: one more than the purchases made.
  std::map<std::int32_t, std::int32_t> weaponLeveGrid;  ///< Slot number, from 1, to weapon level; 0 is empty.
  std::map<std::int32_t, bool> skinUnLockType;          ///< A missing skin is locked.
};

/// The root record of the save file.
struct SaveData {
  bool operator==(const SaveData&) const = default;

  std::optional<std::string> TimeData;  ///< Month and day of the last start, as in "1218".
  std::optional<PlayerData> playerData;
};
