/*
 * Plays a floor to fill a data folder with genuine preferences, then starts the game again on
 * copies of it with some or all of them spoiled, once for each kind of damage. The test puts the
 * keys to be spoiled in `spoiled`, and a hook that runs before the first scene overwrites them, so
 * the list must be set before the restart. Each start must still reach the home page and play a
 * floor.
 */
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "faults/tools/extent.h"
#include "support/game_test.h"

namespace {

using namespace std::string_literals;

/// Makes a wrong preference out of a sound one.
struct Garbage {
  const char* name;
  void (*put)(const std::string& key);
};

// GoogleTest builds each test's name from this output, so the names must be unique and hold only
// letters, digits and underscores.
void PrintTo(const Garbage& garbage, std::ostream* stream) { *stream << garbage.name; }

void PutText(const std::string& key, std::string text) { engine::Preferences::SetString(key, std::move(text)); }

/// A sound cache entry, around a value that is not.
void PutValue(const std::string& key, const std::string& value) {
  // Doubled braces are how fmt writes single ones. The value is JSON text held inside a JSON
  // string, so it can be wrong while the entry around it still parses.
  PutText(key, fmt::format(R"({{"data":[{{"value":{}}}],"lifetime":-1,"date":0}})", engine::ToJson(value)));
}

/// Keeps the preference's shape, and changes each number in it.
void PutNumber(const std::string& key, int number) {
  const std::string sound = engine::Preferences::GetString(key);
  if (sound.empty()) return engine::Preferences::SetInt(key, number);
  // Digits from the lifetime onwards are left alone; without that word, the whole text is open to
  // change.
  const std::size_t end = std::min(sound.find("\"lifetime\""), sound.size());
  std::string text;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const auto isDigit = [&](std::size_t at) { return at < end && sound[at] >= '0' && sound[at] <= '9'; };
    if (!isDigit(i)) text += sound[i];
    // A run of digits is replaced once, at its last digit: with 11, `[1,250]` becomes `[11,11]`.
    // Signs and points stay, so -3 put into `-5` gives `--3`.
    if (isDigit(i) && !isDigit(i + 1)) text += std::to_string(number);
  }
  PutText(key, text);
}

// CutShort and the entries that use PutNumber start from the stored value, so they need the key
// still sound. The `s` suffix in Bytes keeps what follows the zero byte.
const Garbage kGarbage[] = {
    {"Missing", [](const auto& key) { engine::Preferences::DeleteKey(key); }},
    {"Bytes", [](const auto& key) { PutText(key, "\xff\0{\"\\u\xc3["s); }},
    {"CutShort", [](const auto& key) { PutText(key, engine::Preferences::GetString(key).substr(0, 20)); }},
    {"WrongKind", [](const auto& key) { engine::Preferences::SetInt(key, -7); }},
    {"WrongShape", [](const auto& key) { PutText(key, R"({"data":[[null],7],"lifetime":"x","date":{}})"); }},
    {"Deep", [](const auto& key) { PutText(key, R"({"lifetime":-1,"data":[{"value":)" + std::string(20'000, '[')); }},
    {"WrongValue", [](const auto& key) { PutValue(key, R"("9999-99-99 \ud800")"); }},
    {"WrongList", [](const auto& key) { PutValue(key, R"(["no such room","",""])"); }},
    {"HugeValue", [](const auto& key) { PutValue(key, "1e300"); }},
    {"Greatest", [](const auto& key) { PutNumber(key, std::numeric_limits<int>::max()); }},
    {"Least", [](const auto& key) { PutNumber(key, std::numeric_limits<int>::min()); }},
    {"Negative", [](const auto& key) { PutNumber(key, -3); }},
    {"OutOfRange", [](const auto& key) { PutNumber(key, 11); }},
};

class GarbageTest : public GameTest, public testing::WithParamInterface<Garbage> {
 protected:
  GarbageTest() { options.scene = "game"; }

  /// Whatever the game has stored, so that a new preference is tested without being listed here.
  std::vector<std::string> StoredKeys() const {
    std::vector<std::string> keys;
    const auto add = [](void* list, int, char** row, char**) {
      static_cast<std::vector<std::string>*>(list)->emplace_back(row[0]);
      return 0;
    };
    sqlite3* database = nullptr;
    sqlite3_open((options.dataFolder / "preferences.db").c_str(), &database);
    sqlite3_exec(database, "SELECT key FROM preferences", add, &keys, nullptr);
    sqlite3_close(database);
    return keys;
  }

  void Configure(engine::EngineSetup& setup) override {
    setup.printedLogLevel = engine::LogLevel::Exception;
    // Goes in front of the hooks already there, so that they too meet the spoiled values. At the
    // first start the list is empty and nothing is touched.
    setup.beforeFirstScene.insert(setup.beforeFirstScene.begin(), [this] {
      for (const std::string& key : spoiled) GetParam().put(key);
    });
  }

  std::vector<std::string> spoiled;
};

TEST_P(GarbageTest, InAnyPreferenceItStopsNeitherTheStartNorTheNextFloor) {
  Do("play 1");
  Stop();
  const drive::TemporaryFolder sound;
  std::filesystem::copy(options.dataFolder, sound.Path());
  const std::vector<std::string> keys = StoredKeys();
  // An empty list, which a failed query would also give, must not let the test pass with nothing
  // spoiled.
  ASSERT_THAT(keys, testing::Contains("user_data_GoldCount"));

  // The short form spoils all keys at once; the long form then adds one start for each key alone.
  std::vector<std::vector<std::string>> choices{keys};
  if (IsLongForm()) {
    for (const std::string& key : keys) choices.push_back({key});
  }
  for (const std::vector<std::string>& choice : choices) {
    SCOPED_TRACE(choice.size() == 1 ? choice[0] : "every preference");
    spoiled = choice;
    // The last start has rewritten the folder, so each choice begins from the sound copy.
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::copy(sound.Path(), options.dataFolder);
    Restart();
    Wait(0.1);
    EXPECT_EQ(Do("state")["page"].AsText(), "HOME");
    Do("play 1");
    Stop();
  }
  RecordProperty("starts", static_cast<int>(choices.size()));
}

INSTANTIATE_TEST_SUITE_P(Faults, GarbageTest, testing::ValuesIn(kGarbage), testing::PrintToStringParamName());

}  // namespace
