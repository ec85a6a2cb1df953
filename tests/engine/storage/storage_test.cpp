/*
 * Tests what reaches the disk: preferences in their database, files replaced as a whole, copies
 * kept of damaged databases, and the choice of the user's data folder. Most tests change
 * something, restart the engine and read it back, so that the answer comes from the file and not
 * from memory. Failures are brought about for real, with a file size limit, a lock held by a
 * second connection or a file overwritten while the engine is stopped.
 */
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "drive/temporary_folder.h"
#include "engine/runtime/machine.h"
#include "engine/storage/file_store.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

/// Makes every write to a file fail for as long as it lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit is lowered. The hard one stays as it was, since an ordinary process
    // could not raise it again in the destructor.
    const rlimit nothing{0, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error instead. As a member initialiser this runs before the constructor's
  // body sets the limit, and the destructor undoes the two in reverse.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _before{};
};

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirKinds) {
  // The length is given because the text contains a zero byte, at which a plain literal would end.
  const std::string awkward("金\0'; DROP TABLE preferences", 28);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("digits", "12");
  Preferences::SetInt("count", -3);
  Preferences::SetInt("gone", 1);
  Preferences::Flush();
  Preferences::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  // A text is not converted to a number, even if it consists of digits: the default comes back.
  EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, EachFlushWritesTheLastStateOfEveryKeyChangedSinceThePrevious) {
  Preferences::SetString("a", "1");
  Preferences::SetString("b", "2");
  Preferences::SetInt("c", 3);
  Preferences::Flush();
  Preferences::SetString("b", "a text longer than any kept in place");
  // Deleted and set twice between two flushes, the key must end up with its last value, 111. Later
  // b changes from a text to a number, while c is never touched again and must still be there.
  Preferences::DeleteKey("a");
  Preferences::SetString("a", "11");
  Preferences::SetString("a", "111");
  Preferences::SetString("d", "4");
  Preferences::Flush();
  Preferences::SetInt("b", 5);
  Preferences::DeleteKey("d");
  Preferences::Flush();
  Restart();
  EXPECT_EQ(Preferences::GetString("a"), "111");
  EXPECT_EQ(Preferences::GetInt("b"), 5);
  EXPECT_EQ(Preferences::GetInt("c"), 3);
  EXPECT_FALSE(Preferences::HasKey("d"));
}

TEST_F(StorageTest, AFailedFlushKeepsTheValueAndIsTriedAgain) {
  Preferences::SetInt("old", 1);
  Preferences::Flush();
  {
    const FullDisk full;
    Preferences::SetInt("new", 2);
    EXPECT_FALSE(Preferences::Flush());
  }
  EXPECT_TRUE(Logged("could not be saved"));
  EXPECT_EQ(Preferences::GetInt("new"), 2);
  // Nothing was set since the failure, so this flush has to write the value that the failed one
  // kept pending.
  EXPECT_TRUE(Preferences::Flush());
  Restart();
  EXPECT_EQ(Preferences::GetInt("old") + Preferences::GetInt("new"), 3);
}

// The store's own checkpoints run on a connection of their own, which may hold a lock as a save begins, and the save
// that a quit makes is the last.
TEST_F(StorageTest, AFlushWaitsOutALockThatAnotherConnectionHoldsBriefly) {
  Preferences::SetInt("gold", 1);
  ASSERT_TRUE(Preferences::Flush());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(FileStore::PathOf("preferences.db").c_str(), &other), SQLITE_OK);
  // An immediate transaction takes the write lock at once rather than at its first write, so the
  // flush below meets it. The thread gives it up after 50 ms, and is joined before the connection
  // that it uses is closed.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  Preferences::SetInt("gold", 2);
  EXPECT_TRUE(Preferences::Flush());
  release.join();
  sqlite3_close(other);
  Restart();
  EXPECT_EQ(Preferences::GetInt("gold"), 2);
}

TEST_F(StorageTest, ADamagedDatabaseIsKeptBesideAFreshOneAndItsPathLogged) {
  // An empty file would pass for a new database, but ours is never empty once opened.
  const std::pair<std::string, const char*> damaged[] = {{std::string(5000, 'x'), "preferences.db.damaged"},
                                                         {"", "preferences.db.damaged-2"},
                                                         {std::string(100, 'y'), "preferences.db.damaged-3"}};
  for (const auto& [bytes, kept] : damaged) {
    Preferences::SetInt("count", 1);
    Preferences::Flush();
    // The engine is stopped first so that it does not have the database open while its file is
    // replaced.
    StopEngine();
    ReplaceFile(DataFolder() / "preferences.db", bytes);
    logs.clear();
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 0) << kept;
    EXPECT_EQ(FileStore::Read(kept), bytes);
    EXPECT_TRUE(std::ranges::any_of(logs, [&](const LogEntry& entry) {
      return entry.level == LogLevel::Warning &&
             entry.message.ends_with("keeping them as " + FileStore::PathOf(kept).string());
    })) << kept;
  }
  logs.clear();
  Restart();
  EXPECT_FALSE(Logged("damaged"));
}

TEST(DamagedCopyTest, TheFirstCopyStaysAndTheNewestFewFollowItWithTheirCompanions) {
  const drive::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "db";
  for (int i = 1; i <= 6; ++i) {
    const std::filesystem::path kept = MakeRoomForDamagedCopy(file, {"-wal"});
    ReplaceFile(kept, std::to_string(i));
    if (i % 2 == 1) ReplaceFile(kept.string() + "-wal", "w" + std::to_string(i));
  }
  const auto read = [&](std::string_view suffix) { return ReadFile(file.string() + std::string(suffix)); };
  // Of six copies the first stays, 2 and 3 are gone, and 4, 5 and 6 have taken the suffixes 2, 3
  // and 4. Only odd copies came with a log, so 5 brings its own along and 4 must not inherit that
  // of another.
  EXPECT_EQ(read(".damaged"), "1");
  EXPECT_EQ(read(".damaged-wal"), "w1");
  EXPECT_EQ(read(".damaged-2"), "4");
  EXPECT_EQ(read(".damaged-2-wal"), std::nullopt);
  EXPECT_EQ(read(".damaged-3"), "5");
  EXPECT_EQ(read(".damaged-3-wal"), "w5");
  EXPECT_EQ(read(".damaged-4"), "6");
  EXPECT_EQ(read(".damaged-4-wal"), std::nullopt);
  // Four copies and the logs of 1 and 5, with nothing else left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 6);
}

/// How many times the database's log has been copied back and begun again, as its header counts.
std::uint32_t LogRestarts() {
  std::ifstream log(FileStore::PathOf("preferences.db-wal"), std::ios::binary);
  // Zeroed so that a missing or short log counts as no restart. The counter is stored with its
  // highest byte first, and each byte is widened before it is shifted.
  std::array<unsigned char, 16> header{};
  log.read(reinterpret_cast<char*>(header.data()), header.size());
  return std::uint32_t{header[12]} << 24 | std::uint32_t{header[13]} << 16 | std::uint32_t{header[14]} << 8 |
         header[15];
}

TEST_F(StorageTest, ALongRunOfFlushesStillHasItsLogCopiedBack) {
  constexpr int kFlushes = 2500;  // More pages than one log should hold.
  int gold = 0;
  while (gold < kFlushes) {
    Preferences::SetInt("gold", ++gold);
    ASSERT_TRUE(Preferences::Flush());
  }
  // The copy is made away from the frame, so the next commits begin the log again once it is done.
  for (int tries = 0; LogRestarts() == 0 && tries < 1000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Another commit is needed in each round, as it takes a write to begin the log again, and the
    // raised number gives the flush something to write.
    Preferences::SetInt("gold", ++gold);
    ASSERT_TRUE(Preferences::Flush());
  }
  EXPECT_GT(LogRestarts(), 0u);
  Restart();
  EXPECT_EQ(Preferences::GetInt("gold"), gold);
}

TEST_F(StorageTest, AFailedReplaceLeavesTheOldFileAndNoLitter) {
  FileStore::Replace("/saves/a", "old");
  {
    const FullDisk full;
    EXPECT_THROW(FileStore::Replace("/saves/a", "new"), StorageError);
  }
  EXPECT_EQ(FileStore::Read("saves/a"), "old");
  EXPECT_FALSE(FileStore::Exists("saves/a.tmp"));
}

TEST_F(StorageTest, AMissingFileAnUnreadableOneAndAnEscapingNameAreToldApart) {
  std::filesystem::create_directory(DataFolder() / "folder");
  EXPECT_EQ(FileStore::Read("missing"), std::nullopt);
  EXPECT_THROW(FileStore::Read("folder"), StorageError);
  EXPECT_THROW(FileStore::Read("a/../../outside"), ArgumentError);
}

TEST(UserFolderTest, TheUsersFolderFollowsTheXdgRulesAndIsNeverGuessed) {
  const auto variable = [](const char* name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name)) return value;
    return std::nullopt;
  };
  // Copied before the first case changes them, and put back at the end, because the environment
  // belongs to the whole process and so to the tests that follow.
  const std::optional<std::string> home = variable("HOME"), data = variable("XDG_DATA_HOME");
  const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"/home/ann", "/data/ann", "/data/ann"},
      {"/home/ann", "relative/data", "/home/ann/.local/share"},
      {"/home/ann", nullptr, "/home/ann/.local/share"},
      {"relative", nullptr, nullptr},
      {nullptr, "", nullptr},
  };
  for (const auto& [homeValue, dataValue, expected] : cases) {
    set("HOME", homeValue);
    set("XDG_DATA_HOME", dataValue);
    if (expected) {
      EXPECT_EQ(UserDataFolder(), expected);
    } else {
      EXPECT_THROW(UserDataFolder(), StorageError) << (homeValue ? homeValue : "no home");
    }
  }
  set("HOME", home ? home->c_str() : nullptr);
  set("XDG_DATA_HOME", data ? data->c_str() : nullptr);
}

}  // namespace
