/*
 * Checks how the player's record survives restarts, day changes, damaged or blocked files and
 * out-of-range values. Most tests call `Init()` to load or create the record, change it through
 * setters, and then decode the file itself, so memory and disk are compared separately. Several
 * first put a prepared file, link or directory at the save path. The last test runs the whole game
 * instead and ends by touching its screens.
 */
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/file_store.h"
#include "engine/storage/nrbf.h"
#include "framework/data/store/data_save.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/record/save_format.h"
#include "support/engine_test.h"
#include "support/home_test.h"

namespace {

namespace FileStore = engine::FileStore;
using testing::ElementsAre;

constexpr std::string_view kFile = GameDataManager::SaveFileName;

// Works on the record manager without the home screen. `Record()` looks the instance up on every
// call, so no reference is held across `Restart()`, and `OnDisk()` decodes the file anew each
// time.
class RecordTest : public EngineTest {
 protected:
  static GameDataManager& Record() { return *GameDataManager::Instance(); }
  static SaveData OnDisk() { return SaveFormat::Decode(FileStore::Read(kFile).value()); }

  // What a new install holds: the defaults of `PlayerData` plus skin 0 unlocked.
  const PlayerData fresh{.skinUnLockType = {{0, true}}};
};

TEST_F(RecordTest, AFirstStartWritesAFreshRecordAndEveryChangeSurvivesARestart) {
  Record().Init();
  EXPECT_EQ(OnDisk(), (SaveData{"0101", fresh}));

  // No `Save()` stands between these setters and the restart, so the values must reach the disk
  // through the setters themselves.
  Record().SetKeyCount(7);
  Record().SetWeaponBuyCount(3);
  Record().SetWeaponLevelForGrid(2, 1);
  Record().SetSkinUnlockType(5);
  Record().SetUseSkin(5);
  Restart();
  Record().Init();
  EXPECT_EQ(Record().GetKeyCount(), 7);
  // The list was empty, so counting a purchase at level 3 fills levels 1 and 2 with 1 and raises
  // the third from 1 to 2. A level beyond the list, such as 9, also reads as 1.
  EXPECT_THAT(Record().GetPlayerData().weaponBuyCount, ElementsAre(1, 1, 2));
  EXPECT_EQ(Record().GetWeaponBuyCount(9), 1);
  EXPECT_EQ(Record().GetWeaponLevelForGrid(2), 1);
  EXPECT_TRUE(Record().GetSkinUnLockType(5));
  EXPECT_FALSE(Record().GetSkinUnLockType(4));
  EXPECT_EQ(Record().GetUseSkin(), 5);
}

TEST_F(RecordTest, AnotherDayResetsTheBoostsButAnotherYearDoesNot) {
  Record().Init();
  Record().SetDoubleEarnintgCount();
  // The file stores the day as month and day without a year, so this date is still "0101" and the
  // count stays.
  clock->SetDate(*engine::ParseDateTime("2031-01-01T08:00:00"));
  Record().Init();
  EXPECT_EQ(Record().GetDoubleEarnintgCount(), 1);

  clock->SetDate(*engine::ParseDateTime("2031-12-18T08:00:00"));
  Record().Init();
  EXPECT_EQ(Record().GetDoubleEarnintgCount(), 0);
  // The reset happens in memory first: the file keeps the old count until the next save, which
  // also writes the new day.
  EXPECT_EQ(OnDisk().playerData->doubleEarningCount, 1);
  Record().Save();
  EXPECT_EQ(OnDisk(), (SaveData{"1218", fresh}));
}

TEST_F(RecordTest, UnreadableFilesAreKeptAsideTheFirstForGoodAndTheNewestFewAfterIt) {
  // Six starts, each on a newly damaged file.
  std::vector<std::string> damaged = {engine::nrbf::Write({"Stranger", {}}, "Library")};
  for (int i = 2; i <= 6; ++i) damaged.push_back(fmt::format("not a save {}", i));
  // The name expected for each of the six starts. From the fourth on, the newest damaged file
  // takes number 4.
  const std::string_view kept[] = {GameDataManager::kDamagedFileName, "/PXData.QTX.damaged-2", "/PXData.QTX.damaged-3",
                                   "/PXData.QTX.damaged-4",           "/PXData.QTX.damaged-4", "/PXData.QTX.damaged-4"};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    FileStore::Replace(kFile, damaged[i]);
    // Without this, a message from an earlier pass could satisfy the checks below.
    logs.clear();
    Record().Init();
    EXPECT_EQ(OnDisk().playerData, fresh);
    EXPECT_TRUE(std::ranges::any_of(logs, [&](const engine::LogEntry& entry) {
      return entry.level == engine::LogLevel::Warning &&
             entry.message == "The unreadable save file is kept as " + FileStore::PathOf(kept[i]).string();
    })) << i;
    // The first is a record of another class; the others are no record at all.
    EXPECT_TRUE(Logged(i == 0 ? "Error loading save file! Overwriting new one...The root"
                              : "Error loading save file! Overwriting new one..."))
        << i;
  }
  EXPECT_EQ(FileStore::Read(GameDataManager::kDamagedFileName), damaged[0]);
  // Numbers 2 to 4 end up with the last three files: `damaged[3]` to `damaged[5]`, which read "not
  // a save 4" to "not a save 6". The older ones moved down and dropped out, while the very first
  // kept its own name.
  for (int n = 2; n <= 4; ++n) EXPECT_EQ(FileStore::Read(fmt::format("/PXData.QTX.damaged-{}", n)), damaged[n + 1]);
  EXPECT_FALSE(FileStore::Exists("/PXData.QTX.damaged-5"));

  // The file is readable now, so another start must not put it aside.
  logs.clear();
  Record().Init();
  EXPECT_FALSE(Logged("kept as"));
}

TEST_F(RecordTest, AFileThatCannotBeOpenedIsNeverOverwritten) {
  // A link to itself cannot be opened by any user, and a rename would replace it.
  std::filesystem::create_symlink(FileStore::PathOf(kFile), FileStore::PathOf(kFile));
  Record().Init();
  // The change counts in memory although it cannot be stored. Had a save gone through, the link
  // would have become a regular file.
  Record().SetKeyCount(9);
  EXPECT_EQ(Record().GetKeyCount(), 9);
  EXPECT_TRUE(std::filesystem::is_symlink(FileStore::PathOf(kFile)));
}

TEST_F(RecordTest, PlayGoesOnWhenTheFileVanishesOrCannotBeWritten) {
  Record().Init();
  Record().SetKeyCount(5);
  FileStore::Remove(kFile);
  // A directory with something in it now stands at the save path, so a file can neither be opened
  // for writing there nor renamed over it.
  std::filesystem::create_directories(FileStore::PathOf(kFile) / "in the way");
  Record().SetUseSkin(2);
  EXPECT_TRUE(Logged("could not be saved"));

  std::filesystem::remove_all(FileStore::PathOf(kFile));
  // One later save writes both the key count from before the failure and the skin whose own save
  // failed.
  Record().Save();
  EXPECT_EQ(OnDisk().playerData->key, 5);
  EXPECT_EQ(OnDisk().playerData->curSkin, 2);
}

TEST_F(RecordTest, NoSaveWritesATriedWeaponWhileTheTrialHoldsItInHand) {
  Record().Init();
  GlobalDate::Instance().tryWeapon = true;
  Record().SetUseWeapon(2);
  EXPECT_EQ(OnDisk().playerData->curWeapon, 1);
  // Covers the delayed save as well as the immediate one: the wait outlasts the two seconds, then
  // `SetKeyCount` saves at once. The key count arrives on disk, but the weapon there stays 1.
  Record().AutoSaveIn(2);
  Wait(2.1);
  Record().SetKeyCount(4);
  EXPECT_EQ(OnDisk().playerData->curWeapon, 1);
  EXPECT_EQ(OnDisk().playerData->key, 4);
  EXPECT_EQ(Record().GetUseWeapon(), 2);
}

TEST_F(RecordTest, AWeaponCarriedAboveTheBestReachedIsReadBackAsTheBest) {
  // Such files were written by trials before a save kept them out.
  for (const auto& [carried, best, readBack] : {std::tuple{16, 15, 15}, {32, 1, 1}, {5, 15, 5}}) {
    FileStore::Replace(kFile, SaveFormat::Encode({"0101", PlayerData{.curWeapon = carried, .hightWeapon = best}}));
    Record().Init();
    EXPECT_EQ(Record().GetUseWeapon(), readBack) << carried << " with " << best;
    EXPECT_EQ(Record().GetHightLevel(), best);
  }
}

TEST_F(HomeTest, NoSavedValueStopsTheGameFromStarting) {
  using Corvana::Services::CustomUserData::DataSave;
  Begin({});
  // The values are, in order: skin, weapon, best weapon, keys, boosts used, purchase counts, grid
  // and unlocked skins.
  Record().SetPlayerData({99, -4, 500, -1, -7, {-3, 2'000'000'000}, {{0, 3}, {1, 77}, {2, -1}, {40, 2}}, {{99, true}}});
  DataSave::Set("QuickCount", 900);
  DataSave::Set("GoldCount", "lots");
  DataSave::Set("GetDoubleEarningTime", "yesterday");
  Relaunch();
  EXPECT_TRUE(Gold().isZero());
  EXPECT_FALSE(GlobalDate::Instance().doubleEarning);
  // Skin 99 falls back to 0, weapon -4 to 1, and best weapon 500 to 32; negative keys and boosts
  // become 0. Purchase counts are held between 1 and 1000. In the grid, level 77 becomes 32, slots
  // 0 and 40 are gone, and slots 2 and 3 hold levels 2 and 3.
  EXPECT_EQ(OnDisk(), (PlayerData{0, 1, 32, 0, 0, {1, 1000}, {{1, 32}, {2, 2}, {3, 3}}, {}}));
  // The order matters: each "Close" belongs to the panel opened before it, and the start button
  // comes last, once both are shut.
  for (const char* control : {"ShopButton", "Close", "GearButton", "SkinTab", "Close", "Home/Start"}) Tap(control);
}

}  // namespace
