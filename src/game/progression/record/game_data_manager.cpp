/*
 * Keeps the player record in memory and mirrors it to one file. Setters change `_playerData` and
 * then usually call `Save`, which writes at once or, while a `Transaction` is open, only notes
 * that a save is due. Startup lays down a fresh record and then loads the file or creates it.
 * Bytes that cannot be decoded are copied aside and replaced by a fresh record, whereas a storage
 * failure during loading blocks further writes. A failed write sets a flag that makes a pause or
 * the quit try again.
 */
#include "game/progression/record/game_data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "bridge/statistics/tj_manager.h"
#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/file_store.h"
#include "game/level/agent/player_skinner.h"
#include "game/progression/record/global_date.h"
#include "game/progression/record/save_format.h"
#include "game/progression/screens/ui_manager.h"

namespace {

// Reached through static accessors, so a listener needs no `GameDataManager` instance to
// subscribe.
struct SaveEvents {
  engine::Event<> updated;
  engine::Event<> saved;
};

std::string Today() {
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(engine::Time::LocalNow()));
  // Zero padding keeps the text at four digits: 5 March gives "0305".
  return fmt::format("{:02}{:02}", unsigned{date.month()}, unsigned{date.day()});
}

int SkinCount() {
  const auto skinner = engine::FindObjectOfType<Ostrel::PlayerSkinner>();
  // Without a skinner the number of skins is unknown, so the largest int stands in and
  // `BringIntoRange` does not discard unlocked skins for want of a count.
  return skinner ? static_cast<int>(skinner->_skinModels.size()) : std::numeric_limits<int>::max();
}

}  // namespace

GameDataManager::Transaction::Transaction() : _record(Instance()) { ++_record->_openTransactions; }

GameDataManager::Transaction::~Transaction() {
  // Transactions nest: only the one that brings the count back to 0 saves, and only if `Save` was
  // called in the meantime.
  if (!_record || --_record->_openTransactions > 0 || !_record->_saveIsDue) return;
  // `Save` raises `gameSaved`, so listeners run inside this destructor, where an escaping
  // exception would end the process.
  engine::RunGuarded(_record, [this] { _record->Save(); });
}

void GameDataManager::Describe(engine::TypeBuilder<GameDataManager>& type) {
  type.Field("deleteFile", &GameDataManager::deleteFile)
      .Field("timeData", &GameDataManager::timeData)
      .Operation("Save", &GameDataManager::Save)
      .Operation("Load", &GameDataManager::Load)
      .Operation("CheckAnotherDay", &GameDataManager::CheckAnotherDay)
      .Operation("AutoSaveIn", &GameDataManager::AutoSaveIn)
      .Operation("GetKeyCount", &GameDataManager::GetKeyCount)
      .Operation("SetKeyCount", &GameDataManager::SetKeyCount)
      .Operation("GetHightLevel", &GameDataManager::GetHightLevel)
      .Operation("SetHightLevel", &GameDataManager::SetHightLevel)
      .Operation("GetUseWeapon", &GameDataManager::GetUseWeapon)
      .Operation("SetUseWeapon", &GameDataManager::SetUseWeapon)
      .Operation("GetUseSkin", &GameDataManager::GetUseSkin)
      .Operation("SetUseSkin", &GameDataManager::SetUseSkin)
      .Operation("GetSkinUnLockType", &GameDataManager::GetSkinUnLockType)
      .Operation("SetSkinUnlockType", &GameDataManager::SetSkinUnlockType)
      .Operation("GetWeaponLevelForGrid", &GameDataManager::GetWeaponLevelForGrid)
      .Operation("SetWeaponLevelForGrid", &GameDataManager::SetWeaponLevelForGrid)
      .Operation("GetWeaponBuyCount", &GameDataManager::GetWeaponBuyCount)
      .Operation("SetWeaponBuyCount", &GameDataManager::SetWeaponBuyCount)
      .Operation("GetDoubleEarnintgCount", &GameDataManager::GetDoubleEarnintgCount)
      .Operation("SetDoubleEarnintgCount", &GameDataManager::SetDoubleEarnintgCount);
}

GameDataManager::GameDataManagerEvent& GameDataManager::gameSaveUpdated() {
  return engine::Global<SaveEvents>().updated;
}

engine::Event<>& GameDataManager::gameSaved() { return engine::Global<SaveEvents>().saved; }

void GameDataManager::Init(const std::function<void()>& callback) {
  InitDataManager();
  if (callback) callback();
}

void GameDataManager::InitDataManager() {
  // Defaults come first because `LoadSaveData` leaves `_playerData` alone when the file carries no
  // player record, and `Load` does so when storage fails.
  StartFreshRecord();
  // Only a file that is known to be missing may be written unread.
  std::error_code error;
  // `exists` also returns false when the check itself fails, hence the second test of the error
  // code.
  if (std::filesystem::exists(engine::FileStore::PathOf(SaveFileName), error) || error) {
    Load();
  } else {
    Save();
  }
}

void GameDataManager::StartFreshRecord() {
  timeData = Today();
  // Skin 0 starts unlocked because it is also the default `curSkin`. The assignment resets the
  // other members to their defaults.
  _playerData = {.skinUnLockType = {{0, true}}};
}

void GameDataManager::Save() {
  // With no transaction open this also clears a save noted earlier, since the write below covers
  // it.
  _saveIsDue = _openTransactions > 0;
  if (_saveIsDue) return;
  // Any write fulfils a waiting `AutoSaveIn`, so its timer is dropped and a new one may be
  // requested.
  autoSaveRoutine.Stop();
  isBusyWaitingForAutoSave = false;
  isBusySaving = true;
  try {
    if (!_protectFile) {
      // Working on a copy keeps the limit below out of memory: with a best weapon of 5 and a trial
      // of 8, the file gets 5 while `_playerData` still carries 8.
      SaveData save{timeData, _playerData};
      // A tried weapon is carried for one run only: the file keeps the best weapon reached in its place.
      save.playerData->curWeapon = std::min(save.playerData->curWeapon, save.playerData->hightWeapon);
      engine::FileStore::Replace(SaveFileName, SaveFormat::Encode(save));
    }
    // Reached for a protected file too, so a skipped write is not retried on pause or quit.
    _lastSaveFailed = false;
  } catch (const engine::StorageError& error) {
    _lastSaveFailed = true;
    engine::Log::Error(fmt::format("The game could not be saved: {}", error.what()));
  }
  isBusySaving = false;
  // Raised after a failed or skipped write as well, so it does not prove that the file changed.
  gameSaved().Raise();
}

void GameDataManager::OnPause(bool paused) {
  if (paused && _lastSaveFailed) Save();
}

void GameDataManager::OnQuit() {
  if (_lastSaveFailed) Save();
}

void GameDataManager::Load() {
  // Each load decides afresh whether the file may be written.
  _protectFile = false;
  try {
    if (deleteFile) engine::FileStore::Remove(SaveFileName);
    if (const std::optional<std::string> bytes = engine::FileStore::Read(SaveFileName)) {
      try {
        LoadSaveData(SaveFormat::Decode(*bytes));
        // Returning here skips the fresh record and the save below, so a successful load leaves
        // the file untouched.
        return;
      } catch (const engine::FormatError& error) {
        engine::Log::Info(fmt::format("Error loading save file! Overwriting new one...{}", error.what()));
        const std::filesystem::path kept = engine::MakeRoomForDamagedCopy(engine::FileStore::PathOf(SaveFileName));
        // The bytes are set aside before the `Save` below overwrites them. A `StorageError` from
        // this step reaches the outer catch, which leaves the original file in place.
        engine::ReplaceFile(kept, *bytes);
        engine::Log::Warning(fmt::format("The unreadable save file is kept as {}", kept.string()));
      }
    } else {
      engine::Log::Warning("******* SAVE FILE NOT FOUND, SAVING A NEW FILE***********");
    }
  } catch (const engine::StorageError& error) {
    engine::Log::Error(
        fmt::format("The save file is left as it is, and this game will not be saved: {}", error.what()));
    _protectFile = true;
    return;
  }
  StartFreshRecord();
  Save();
}

void GameDataManager::LoadSaveData(SaveData save) {
  // A record without a date counts as today's, so its boost count is kept.
  timeData = save.TimeData.value_or(Today());
  // The day is compared before the player record is adopted, but the boost count is reset only
  // afterwards; otherwise the loaded count would overwrite the 0.
  const bool anotherDay = CheckAnotherDay();
  if (!save.playerData) return;
  _playerData = std::move(*save.playerData);
  _playerData.BringIntoRange(SkinCount());
  if (anotherDay) _playerData.doubleEarningCount = 0;
}

bool GameDataManager::CheckAnotherDay() {
  if (timeData == Today()) return false;
  engine::Log::Error("过了一天");
  timeData = Today();
  return true;
}

void GameDataManager::OverWriteSaveData(SaveData save) {
  LoadSaveData(std::move(save));
  Save();
  // Raised last, so listeners find the new record already in range and in memory.
  gameSaveUpdated().Raise();
}

void GameDataManager::AutoSaveIn(int seconds) {
  // A request made while another waits is dropped and does not restart the timer: 5 seconds
  // followed by 60 still saves after 5.
  if (isBusyWaitingForAutoSave || isBusySaving) return;
  isBusyWaitingForAutoSave = true;
  autoSaveRoutine = StartRoutine(SaveAfter(seconds));
}

engine::Routine GameDataManager::SaveAfter(int seconds) {
  co_await engine::Seconds{static_cast<float>(seconds)};
  Save();
}

void GameDataManager::SetPlayerData(PlayerData data) {
  _playerData = std::move(data);
  Save();
}

void GameDataManager::SetKeyCount(int count) {
  _playerData.key = count;
  Save();
}

void GameDataManager::SetHightLevel(int level) {
  GlobalDate& global = GlobalDate::Instance();
  // With a best weapon of 5 and a cap of 32, level 6 is accepted, while 5 and 33 change nothing.
  if (level <= _playerData.hightWeapon || level > global.hightWeaponLevel) return;
  // Once this is cleared, `SetUseWeapon` saves again.
  global.tryWeapon = false;
  _playerData.hightWeapon = level;
  Zeph::TjManager::Instance()->TJCustomEvent("weaponLv", std::to_string(level));
  UIManager::Instance()->SetPlayerDamage();
  Save();
}

void GameDataManager::SetUseWeapon(int level) {
  _playerData.curWeapon = level;
  if (!GlobalDate::Instance().tryWeapon) Save();
}

void GameDataManager::SetUseSkin(int skin) {
  _playerData.curSkin = skin;
  Save();
}

bool GameDataManager::GetSkinUnLockType(int skin) const {
  const auto found = _playerData.skinUnLockType.find(skin);
  return found != _playerData.skinUnLockType.end() && found->second;
}

void GameDataManager::SetSkinUnlockType(int skin) {
  // `emplace` reports whether the skin was new, so repeating an unlock writes nothing.
  if (_playerData.skinUnLockType.emplace(skin, true).second) Save();
}

int GameDataManager::GetWeaponLevelForGrid(int slot) const {
  const auto found = _playerData.weaponLeveGrid.find(slot);
  return found == _playerData.weaponLeveGrid.end() ? 0 : found->second;
}

void GameDataManager::SetWeaponLevelForGrid(int slot, int level) {
  _playerData.weaponLeveGrid[slot] = level;
  Save();
}

int GameDataManager::GetWeaponBuyCount(int level) const {
  // The list grows only on purchase, so a level beyond its end has had none and gets the starting
  // value 1.
  return level >= 1 && level <= std::ssize(_playerData.weaponBuyCount) ? _playerData.weaponBuyCount[level - 1] : 1;
}

void GameDataManager::SetWeaponBuyCount(int level) {
  std::vector<std::int32_t>& counts = _playerData.weaponBuyCount;
  // With two entries, a first purchase at level 5 pads the list with 1s up to index 4 and then
  // makes that entry 2. Level 0 or below skips the growth, and `at` throws before anything is
  // saved.
  if (level > std::ssize(counts)) counts.resize(level, 1);
  ++counts.at(level - 1);
  Save();
}

void GameDataManager::SetDoubleEarnintgCount() {
  ++_playerData.doubleEarningCount;
  Save();
}
