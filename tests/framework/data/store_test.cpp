/*
 * Checks the stored user data and the data cache by writing through DataSave and DataCache and
 * then comparing both the values read back and the exact text left in the preferences. The tests
 * share one fixture that can restart the engine, so a value read after a restart has to come from
 * what was stored. The date is set by hand where stored dates or expiry matter. Two tests let a
 * child process write and kill itself, which leaves no chance for a last flush at exit. Others
 * cover what clearing and logout remove, damaged entries, the first session and the staff check.
 */
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "../framework_test.h"
#include "engine/storage/preferences.h"
#include "framework/data/store/corvanaer_checker.h"
#include "framework/data/store/data_cache.h"
#include "framework/data/store/data_save.h"
#include "framework/data/store/user_data_infos.h"

namespace Corvana::Services {
namespace {

using namespace DevTools::Cache;
using namespace Libs::JSON;
using CustomUserData::DataSave;
using engine::InstallMode;
using engine::Preferences::GetString;
using engine::Preferences::SetString;
using ExternalServices::CorvanaerChecker::CorvanaerChecker::IsCorvanaer;
using testing::ElementsAre;
using testing::StartsWith;

// The gap between the values matters: the test reads back 7, the value of the enumerator, where
// its position would give 1.
enum class Step { First, Last = 7 };

struct Profile {
  static void Describe(engine::TypeBuilder<Profile>& type) {
    // Both fields are registered, yet a record saved with `_draft` true must come back with it
    // false, as ExpectEveryKind checks.
    type.Field("name", &Profile::name).Field("_draft", &Profile::_draft);
  }
  std::string name;
  bool _draft = false;
};

class StoreTest : public FrameworkTest {
 protected:
  // Mixes what JSON must escape (quote, backslash, control characters) with two-byte and four-byte
  // UTF-8, so a fault in either writing or parsing changes the text.
  static constexpr char kAwkwardText[] = "a \"quote\",\\ é 😀\r\n\t\x01";

  void Configure(engine::EngineSetup& setup) override {
    FrameworkTest::Configure(setup);
    // The mode is read when an engine is configured, so a test that changes `installMode` must
    // restart before the change counts.
    setup.device.installMode = installMode;
  }

  // Keys and values are paired with ExpectEveryKind; a kind added here needs its check there.
  static void SaveEveryKind() {
    DataSave::Set("int", -3);
    DataSave::Set("flag", true);
    DataSave::Set("step", Step::Last);
    DataSave::Set("text", kAwkwardText);
    DataSave::Set("empty", "");
    DataSave::Set("texts", std::vector<std::string>{"", "b"});
    DataSave::Set("ids", std::vector<std::int64_t>{INT64_MAX});
    DataSave::Set("record", Profile{"Ada", true});
  }

  // Reads with a type argument and no default throw when the key is absent, so a lost value cannot
  // pass as a default here.
  static void ExpectEveryKind() {
    EXPECT_EQ(DataSave::Get<int>("int"), -3);
    EXPECT_TRUE(DataSave::Get("flag", false));
    // The enum is stored as its number and can therefore be read as a plain int.
    EXPECT_EQ(DataSave::Get<int>("step"), 7);
    EXPECT_EQ(DataSave::Get("text", ""), kAwkwardText);
    // A stored empty text is a value, so the default must not replace it.
    EXPECT_EQ(DataSave::Get("empty", "default"), "");
    EXPECT_THAT(DataSave::Get<std::vector<std::string>>("texts"), ElementsAre("", "b"));
    // INT64_MAX has no exact double, so this fails if whole numbers pass through floating point on
    // the way.
    EXPECT_THAT(DataSave::Get<std::vector<std::int64_t>>("ids"), ElementsAre(INT64_MAX));
    EXPECT_EQ(DataSave::Get<Profile>("record").name, "Ada");
    EXPECT_FALSE(DataSave::Get<Profile>("record")._draft);
  }

  InstallMode installMode = InstallMode::Store;
};

TEST_F(StoreTest, StoredTextsKeepTheirFormat) {
  // A fixed date makes the stored text predictable: midnight on 1 January 2020 UTC is
  // 1577836800000 in milliseconds.
  clock->SetDate(engine::ParseDateTime("2020-01-01T00:00:00").value());
  DataSave::Set("gold", "1000");
  // The repeated write must not list the key twice in the index checked below.
  DataSave::Set("gold", "1000");
  DataCache::CacheValue("language", "en", 1, TIME_UNIT::Months, true, Nimbrel::WorkspaceSettings::ENVIRONMENT::LOCAL);
  // DataSave stores the JSON text of a value inside a JSON string, so the quotes of "1000" appear
  // escaped, while DataCache stores "en" as it is. No lifetime is written as -1.
  EXPECT_EQ(GetString("user_data_gold"), R"({"data":[{"value":"\"1000\""}],"lifetime":-1,"date":1577836800000})");
  EXPECT_EQ(GetString("data_save_key"), R"({"data":["gold"],"lifetime":-1,"date":1577836800000})");
  // The environment becomes a prefix of the key, and a month counts as 30 days: 30 * 24 *
  // 3,600,000 = 2592000000 ms.
  EXPECT_EQ(GetString("LOCAL_language"), R"({"data":[{"value":"en"}],"lifetime":2592000000,"date":1577836800000})");
  // "LOCAL_language" is not listed because it was cached with the keep flag `true`; the logout
  // test relies on the same rule.
  EXPECT_EQ(GetString("key_for_keys"), R"(["user_data_gold"])");
}

TEST_F(StoreTest, AValueWrittenAgainIsStoredAsAFreshOneWouldBe) {
  clock->SetDate(engine::ParseDateTime("2020-01-01T00:00:00").value());
  DataCache::CacheValue("gold", "1", 1, TIME_UNIT::Days);
  clock->SetDate(engine::ParseDateTime("2020-01-01T00:01:00").value());
  // A second write replaces value, lifetime and date together: 2 hours are 7200000 ms, and the
  // date is 60000 ms later than that of the first write.
  DataCache::CacheValue("gold", "22", 2, TIME_UNIT::Hours);
  EXPECT_EQ(GetString("gold"), R"({"data":[{"value":"22"}],"lifetime":7200000,"date":1577836860000})");
  CachedDataPtr entry;
  DataCache::GetJSONArray("gold", entry);
  // The entry held in memory must serialise to the same text as the stored one, or the two would
  // drift apart after an overwrite.
  EXPECT_EQ(entry->ToString(), GetString("gold"));

  DataCache::CacheText("gold", "333");
  EXPECT_EQ(GetString("gold"), R"({"data":[{"value":"333"}],"lifetime":-1,"date":1577836860000})");
  // Puts an array of two elements, one of them not an object, where a single value is expected, so
  // the next write has to replace the whole array and not just its first value.
  DataCache::CacheJSONArray("gold", JSON::Parse("[{value:1},2]")->AsArray());
  DataCache::CacheText("gold", "4");
  EXPECT_EQ(DataCache::GetValue("gold"), "4");
  DataCache::CacheValue("gold", 3);
  EXPECT_EQ(GetString("gold"), R"({"data":[{"value":3}],"lifetime":-1,"date":1577836860000})");
  Restart();
  // The key is written before this run has read it, so the write cannot rely on an entry that a
  // read brought into memory.
  DataCache::CacheValue("gold", 4);
  EXPECT_EQ(DataCache::GetValue("gold"), 4);
  Restart();
  EXPECT_EQ(DataCache::GetValue("gold"), 4);
  EXPECT_EQ(GetString("key_for_keys"), R"(["gold"])");
}

TEST_F(StoreTest, ValuesOfEveryKindSurviveARestart) {
  SaveEveryKind();
  Restart();
  ExpectEveryKind();
}

TEST_F(StoreTest, ValuesOfEveryKindSurviveAKill) {
  // The death test forks, and a fork copies only the calling thread, so the engine is stopped here
  // and the child starts its own.
  StopEngine();
  const auto saveAndDie = [&] {
    Restart();
    SaveEveryKind();
    // SIGKILL cannot be caught and runs no destructors or exit handlers, so only what each Set has
    // already handed to the system survives.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
  Restart();
  ExpectEveryKind();
}

TEST_F(StoreTest, AWriteToAFullDiskIsKeptAndTriedAgain) {
  StopEngine();
  const auto fillRecoverAndDie = [&] {
    Restart();
    DataSave::Set("before", 1);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default; once it is
    // ignored, the write fails with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to zero. The hard limit stays, because an unprivileged process
    // could not raise it again afterwards.
    const rlimit full{0, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    DataSave::Set("during", 2);
    setrlimit(RLIMIT_FSIZE, &roomy);
    const bool wasLogged = !logs.empty() && logs.back().level == engine::LogLevel::Error;
    // Expectations that fail in the child would not reach the parent, so the outcome travels in
    // the stored value: 2 + 1 = 3 if the failure was logged and "during" is still readable,
    // otherwise 0.
    DataSave::Set("after", wasLogged ? DataSave::Get<int>("during") + 1 : 0);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(fillRecoverAndDie(), testing::KilledBySignal(SIGKILL), "");
  Restart();
  // "during" is never set again, so finding 2 here shows that the failed write was repeated once
  // there was room.
  EXPECT_THAT((std::vector{DataSave::Get("before", 0), DataSave::Get("during", 0), DataSave::Get("after", 0)}),
              ElementsAre(1, 2, 3));
}

TEST_F(StoreTest, AnUnreadableValueGivesTheDefault) {
  DataSave::Set("floor", "tenth");
  // Without a default an unreadable value throws; with one, the default is returned and the
  // problem is logged.
  EXPECT_THROW(DataSave::Get<int>("floor"), engine::DataError);
  EXPECT_EQ(DataSave::Get("floor", 4), 4);
  EXPECT_TRUE(Logged("\"floor\" cannot be read"));

  // Nesting this deep would exhaust the stack of a parser that recurses without a limit. It is
  // used twice below, once as text inside the value and once as balanced JSON.
  const std::string deep(100'000, '[');
  // The cases fail at different depths: the entry itself is malformed or has the wrong shape, the
  // entry is fine but the text inside it is not JSON, or the number 1e99 does not fit an int.
  for (const std::string& stored :
       {std::string("}"), std::string("[1]"), std::string("{}"),
        std::string(R"({"data":[{"value":"{"}],"lifetime":-1})"),
        std::string(R"({"data":[{"value":"1e99"}],"lifetime":-1})"),
        R"({"lifetime":-1,"data":[{"value":")" + deep + R"("}]})",
        R"({"lifetime":-1,"data":[{"value":)" + deep + std::string(deep.size(), ']') + "}]}"}) {
    SetString("user_data_floor", stored);
    // The index gets the same damaged text, so neither the start nor the later write may depend on
    // reading it.
    SetString("key_for_keys", stored);
    Restart();
    EXPECT_EQ(DataSave::Get("floor", 4), 4) << stored.substr(0, 60);
    DataSave::Set("floor", 5);
    EXPECT_EQ(DataSave::Get("floor", 4), 5);
  }
}

TEST_F(StoreTest, ClearingTheCacheSparesTheKeysOfEarlierRuns) {
  DataSave::Set("old", 1);
  Restart();
  DataSave::Set("new", 2);
  // Clears only what this run has set: "new" goes, while "old" from the run before stays.
  DataSave::ClearCache();
  EXPECT_THROW(DataSave::Get<int>("new"), CustomUserData::UndefinedKeyException);
  Restart();
  EXPECT_TRUE(DataSave::Exist("old"));
  EXPECT_FALSE(DataSave::Exist("new"));
  // The stored index holds just the key of the second run, although its value is gone and "old"
  // still has one.
  EXPECT_THAT(GetString("data_save_key"), StartsWith(R"({"data":["new"])"));
}

TEST_F(StoreTest, AnEntryExpiresAtItsLifetimeAndCanStillBeFound) {
  DataCache::CacheValue("offer", 5, 1, TIME_UNIT::Hours);
  const engine::DateTime written = clock->UtcNow();
  Restart();
  // One millisecond short of the hour the value still counts; at exactly one hour it has expired,
  // so the boundary belongs to the expired side.
  clock->SetDate(written + std::chrono::milliseconds(3'599'999));
  EXPECT_EQ(DataCache::GetValue("offer", 0), 5);
  clock->SetDate(written + std::chrono::hours(1));
  EXPECT_EQ(DataCache::GetValue("offer", 0), 0);

  CachedDataPtr entry;
  // The call returns false for an expired entry but still fills `entry`, so the old data stays
  // available to a caller that wants it.
  EXPECT_FALSE(DataCache::GetJSONArray("offer", entry));
  EXPECT_EQ(entry->Data[0]["value"], 5);
}

TEST_F(StoreTest, ALogoutRemovesWhatWasNotKept) {
  DataCache::CacheValue("a", 1);
  DataCache::CacheValue("kept", 2, DataCache::kNeverExpires, TIME_UNIT::Months, true);
  DataCache::CacheValue("b", 3);
  // After the restart the keys to remove have to come from the stored index, not from this run's
  // memory.
  Restart();
  DataCache::RemoveAll();
  EXPECT_FALSE(DataCache::HasDataKey("a") || DataCache::HasDataKey("b"));
  EXPECT_EQ(DataCache::GetValue("kept"), 2);
  EXPECT_EQ(GetString("key_for_keys"), "[]");
}

TEST_F(StoreTest, RecordsAreMadeOnceAndArraysAreCopied) {
  const auto record = JSONExtensions::ConvertInto<JSONObjectClass>(JSON::Parse("{n:1}")->AsObject());
  DataCache::CacheOne("one", record);
  DataCache::CacheListedDictionary<JSONObjectClass>("lists", {{"x", {record}}});
  EXPECT_EQ(DataCache::GetOne<JSONObjectClass>("one"), record);
  // Removes from a copy; if the cache handed out its own array, the list loaded below would be
  // empty.
  DataCache::GetJSONArray("one")->Remove(0);

  // Drops the records already made, so GetList has to build them again from the data. GetOne must
  // then return that same new object.
  DataCache::ClearLists();
  const auto loaded = DataCache::GetList<JSONObjectClass>("one").value();
  EXPECT_EQ(loaded.at(0)->ToString(), R"({"n":1})");
  EXPECT_EQ(DataCache::GetOne<JSONObjectClass>("one"), loaded[0]);
  DataCache::GetJSONArray("one")->Remove(0);
  EXPECT_EQ(DataCache::GetJSONArray("one")->Count(), 1);
  EXPECT_EQ(DataCache::GetListedDictionary<JSONObjectClass>("lists")->at("x").at(0)->Data["n"], 1);

  // Caching an empty optional removes the key instead of storing an empty list.
  DataCache::CacheList("one", std::optional<JSONExtensions::NodeList<JSONObjectClass>>());
  EXPECT_FALSE(DataCache::HasDataKey("one"));
}

TEST_F(StoreTest, OlderEntryFormsLoadAndBrokenOnesAreRemoved) {
  SetString("object", R"({"data":{"value":1},"lifetime":-1})");
  // Here the data is itself JSON text that needs a second parse; the entry above holds a bare
  // object instead of an array.
  SetString("text", R"({"data":"[{\"value\":2}]","lifetime":-1})");
  SetString("broken", "{}}");
  EXPECT_EQ(DataCache::GetValue("object"), 1);
  EXPECT_EQ(DataCache::GetValue("text"), 2);
  // Reading is what removes the broken entry: the value comes back empty, the key is gone and the
  // parse error is logged.
  EXPECT_FALSE(DataCache::GetValue("broken"));
  EXPECT_FALSE(DataCache::HasDataKey("broken"));
  EXPECT_TRUE(Logged("Error : JSON Parse: Too many closing brackets"));
}

TEST_F(StoreTest, AWriteFromAnotherThreadReachesTheStoreWithTheNextFrame) {
  EXPECT_FALSE(DataCache::GetValue("late"));
  // The thread is joined at once, so the write is complete before the checks that follow.
  std::jthread([] { DataCache::CacheValue("late", 1); }).join();
  EXPECT_EQ(DataCache::GetValue("late"), 1);
  // Reads see the value immediately, but the key reaches the store only when a frame runs, so code
  // that asks for the key straight away gets false.
  EXPECT_FALSE(DataCache::HasDataKey("late"));
  RunFrames();
  EXPECT_TRUE(DataCache::HasDataKey("late"));
}

TEST_F(StoreTest, OnlyTheFirstRunIsAFirstSession) {
  using MetaGame::UserDataInfos::UserDataInfos;
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
  Restart();
  EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession);
  EXPECT_EQ(DataCache::GetValue("FIRST_VERSION_PLAYED_BY_USER"), engine::Application::Project().version);
}

TEST_F(StoreTest, StaffIsToldByTheInstallOrByAListedAccount) {
  WriteAsset("IsCorvanaer/IsCorvanaerSettings.yaml", "{type: IsCorvanaerSettings, StaffAccountIds: [ada, '']}");
  const std::pair<InstallMode, bool> installs[] = {{InstallMode::Editor, true},
                                                   {InstallMode::DeveloperBuild, true},
                                                   {InstallMode::Adhoc, true},
                                                   {InstallMode::Store, false},
                                                   {InstallMode::Enterprise, false}};
  for (const auto& [mode, isStaff] : installs) {
    // The mode has to be set before the restart, since Configure reads it.
    installMode = mode;
    Restart();
    // Without a listed account the install mode decides alone; the listed account counts as staff
    // in each mode.
    EXPECT_EQ(IsCorvanaer(), isStaff);
    EXPECT_EQ(IsCorvanaer("bob"), isStaff);
    EXPECT_TRUE(IsCorvanaer("ada"));
  }
}

TEST_F(StoreTest, ForcedStaffModeShowsAWarningOverEveryScene) {
  WriteAsset("IsCorvanaer/IsCorvanaerSettings.yaml", "{type: IsCorvanaerSettings, EnforceAndroid: true}");
  WriteAsset("scenes/blank.yaml", "children: {}");
  Restart();
  GetEngine().Start("blank");
  // Loads the scene again after the start, so the warning has to be present over a freshly loaded
  // scene as well.
  engine::Scenes::Load("blank");
  RunFrames();
  EXPECT_TRUE(IsCorvanaer());
  EXPECT_TRUE(engine::SceneObject::Find("IsCorvanaerAndroidWarning(Clone)"));
}

TEST_F(StoreTest, ADictionaryOfRecordsSurvivesARestartUntilItExpires) {
  const auto record = JSONExtensions::ConvertInto<JSONObjectClass>(JSON::Parse("{n:1}")->AsObject());
  DataCache::CacheDictionary<JSONObjectClass>("map", {{"x", record}}, 1, TIME_UNIT::Minutes);
  EXPECT_THAT(GetString("map"), StartsWith(R"({"data":[{"x":{"n":1}}],"lifetime":60000,)"));
  Restart();
  EXPECT_EQ(DataCache::GetDictionary<JSONObjectClass>("map")->at("x")->Data["n"], 1);
  // Sixty seconds reach the lifetime of 60000 ms exactly, which already counts as expired.
  clock->Advance(60);
  EXPECT_FALSE(DataCache::GetDictionary<JSONObjectClass>("map"));
}

TEST_F(StoreTest, TheWorkspacesOwnKeysAreTheSameInEveryEnvironment) {
  for (const char* key : {"WORKSPACE_SETTINGS", "SYMBOLS", "other"}) {
    DataCache::CacheValue(key, 1, 1, TIME_UNIT::Days, false, Nimbrel::WorkspaceSettings::ENVIRONMENT::LOCAL);
    // The lookup names no environment. It finds the two workspace keys, but "other" was stored
    // under a prefixed key. Wrapping the literal in std::string compares the characters, not the
    // pointers.
    EXPECT_EQ(DataCache::HasDataKey(key), key != std::string("other")) << key;
  }
}

}  // namespace

}  // namespace Corvana::Services
