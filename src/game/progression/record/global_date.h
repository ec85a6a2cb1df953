#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/global.h"
#include "engine/runtime/clock.h"
#include "game/progression/record/player_data.h"
#include "game/progression/wallet/large_num.h"

/// State that lasts as long as the process and that level play and the home screen share.
class GlobalDate {
 public:
  static GlobalDate& Instance() { return engine::Global<GlobalDate>(); }

  /// When the last boost started, as saved; empty when there never was one.
  static std::string GetDoubleEarningTime();
  /// Saves the local date and time as the start of a boost.
  static void SetDoubleEarningTime();
  /// Whole seconds since the last boost started; nothing when that time is missing or unreadable.
  static std::optional<std::int64_t> SecondsSinceDoubleEarning();

  bool showSkipButton = false;
  std::string channel;  ///< The publisher's distribution channel.
  bool DEBUG = true;
  LargeNum money = 100000;
  bool isGuid = true;
  bool doubleEarning = false;                 ///< A boost is running.
  float doubleEarningTime = 0;                ///< Seconds left of it.
  std::optional<engine::DateTime> pauseTime;  ///< Local time of the last pause.
  engine::DateTime startGameTime;
  bool tryWeapon = false;  ///< The agent carries a weapon on trial.
  int hightWeaponLevel = PlayerData::kWeaponLevels;
};
