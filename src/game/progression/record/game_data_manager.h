#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "framework/core/runtime/singleton_behaviour.h"
#include "game/progression/record/player_data.h"

/// Owns the live player record and its save file. Every setter writes the file before it returns, except
/// within a `Transaction`.
class GameDataManager final : public SingletonBehaviour<GameDataManager> {
 public:
  using GameDataManagerEvent = engine::Event<>;

  /// The saves made while one of these lives become one, at its end. For a change that takes several steps, between
  /// which the file would have lost or doubled a tile.
  class Transaction {
   public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

   private:
    engine::Ref<GameDataManager> _record;
  };

  static constexpr std::string_view SaveFileName = "/PXData.QTX";
  /// Where the first unreadable save file is kept before a fresh record replaces it; the later ones are numbered after
  /// it, and only the newest few of those stay.
  static constexpr std::string_view kDamagedFileName = "/PXData.QTX.damaged";

  static void Describe(engine::TypeBuilder<GameDataManager>& type);

  /// Raised by `OverWriteSaveData`.
  static GameDataManagerEvent& gameSaveUpdated();
  static engine::Event<>& gameSaved();

  void Init() { InitDataManager(); }
  void Init(const std::function<void()>& callback);
  void InitDataManager();
  void InitComplete() {}

  /// A failed write is logged; the record stays in memory for the next one, or for a pause or the quit.
  void Save();
  void Load();
  /// Adopts a record without saving it.
  void LoadSaveData(SaveData save);
  /// Compares month and day only, and takes today as the record's day.
  bool CheckAnotherDay();
  /// Carries the day but no player record.
  SaveData CreateNewSaveFromCurrent() const { return {timeData, std::nullopt}; }
  void OverWriteSaveData(SaveData save);
  void AutoSaveIn(int seconds);

  /// Whoever changes the record through this calls `Save`.
  PlayerData& GetPlayerData() { return _playerData; }
  void SetPlayerData(PlayerData data);

  int GetKeyCount() const { return _playerData.key; }
  void SetKeyCount(int count);

  int GetHightLevel() const { return _playerData.hightWeapon; }
  /// Only ever raises the level, and ends a weapon trial when it does.
  void SetHightLevel(int level);

  int GetUseWeapon() const { return _playerData.curWeapon; }
  /// Does not save during a trial. No save writes a weapon above the best reached, and none is read back, so a trial
  /// ends with the process at the latest.
  void SetUseWeapon(int level);

  int GetUseSkin() const { return _playerData.curSkin; }
  void SetUseSkin(int skin);
  bool GetSkinUnLockType(int skin) const;
  void SetSkinUnlockType(int skin);

  /// Slots count from 1; level 0 is an empty one.
  int GetWeaponLevelForGrid(int slot) const;
  void SetWeaponLevelForGrid(int slot, int level);

  /// One more than the purchases of that level.
  int GetWeaponBuyCount(int level) const;
  /// Counts one purchase.
  void SetWeaponBuyCount(int level);

  int GetDoubleEarnintgCount() const { return _playerData.doubleEarningCount; }
  /// Counts one boost.
  void SetDoubleEarnintgCount();

 private:
  void OnPause(bool paused) override;
  void OnQuit() override;
  void StartFreshRecord();
  engine::Routine SaveAfter(int seconds);

  bool deleteFile = false;  ///< Makes every start a first one.
  std::string timeData;     ///< Month and day of the record.
  PlayerData _playerData;
  bool _lastSaveFailed = false;
  bool isBusyWaitingForAutoSave = false;
  bool isBusySaving = false;
  engine::RoutineHandle autoSaveRoutine;
  int _openTransactions = 0;
  bool _saveIsDue = false;    ///< At the end of the last open transaction.
  bool _protectFile = false;  ///< The file could not be opened or copied, so it may hold a record worth more than ours.
};
