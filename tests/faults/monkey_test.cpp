/*
 * Touches the game at random from several saved positions, and checks that whole runs can be
 * repeated exactly. For the first, each seed picks the settings and a fresh install, then minutes
 * of random touches alternate with a floor played properly. For the second, the same commands go
 * to separate processes and their complete outputs are compared.
 */
#include <fmt/format.h>

#include "engine/base/text.h"
#include "faults/tools/extent.h"
#include "support/home_test.h"
#include "support/program.h"

namespace {

/// Where a player is when the monkey takes the device.
struct Outset {
  const char* name;
  HomeTest::Saved saved;
};

void PrintTo(const Outset& outset, std::ostream* stream) { *stream << outset.name; }

const Outset kOutsets[] = {
    {"NewInstall", {.step = GUIDE_STATE::NONE}},
    {"FirstBuilding", {.highest = 4, .tiles = {4}, .keys = 2}},
    {"ThirdBuilding", {.highest = 12, .tiles = {12, 7, 7, 8, 8, 9, 9}, .keys = 60, .gold = "5b", .building = 3}},
    {"Penniless", {.highest = 18, .keys = 0, .gold = "0", .boosts = 9, .building = 14}},
    {"LastWeapons",
     {.highest = 31,
      .tiles = {31, 31, 31, 31, 30, 30, 29, 29, 8, 8, 1, 1},
      .keys = 900,
      .gold = "1ca",
      .building = 60}},
};

class MonkeyTest : public HomeTest, public testing::WithParamInterface<Outset> {};

// The long form is 5 outsets of 24 seeds of 5 minutes: ten hours.
TEST_P(MonkeyTest, RandomTouchesRaiseNoExceptionAndLeaveAFloorToBePassed) {
  // The outset's place in the table, plus one, so that even the short form's single seed differs
  // between outsets: ThirdBuilding gets seed 3, or 3 to 26 in the long form.
  const int firstSeed = 1 + static_cast<int>(std::ranges::find(kOutsets, GetParam().name, &Outset::name) - kOutsets);
  int minutes = 0;
  for (int seed = firstSeed; seed < firstSeed + Extent(1, 24); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    options.seed = seed;
    options.host = seed % 4 == 3 ? app::HostKind::None : app::HostKind::Substitute;
    // The divisors 4, 3 and 5 share no factor, so any 12 seeds in a row meet each pairing of host
    // and advert mode remainders. Seed 5 gives the substitute host, rewarded adverts and Chinese.
    options.adverts = std::array{app::AdvertMode::Off, app::AdvertMode::All, app::AdvertMode::Rewarded}[seed % 3];
    options.language = seed % 5 == 0 ? "zh" : "en";
    Saved saved = GetParam().saved;
    // Gives floors 1 to 10, each once in any ten seeds in a row: seed 4 gives 1 + 12 % 10 = 3. An
    // outset still in the guide keeps its own floor.
    if (saved.step == GUIDE_STATE::END) saved.floor = 1 + seed * 3 % 10;
    Begin(saved);
    for (int minute = 0; minute < Extent(2, 5); ++minute) {
      Do("monkey 60");
      ++minutes;
      if (!Do("play 1")["ok"].AsBool()) break;
    }
    Stop();
    std::filesystem::remove_all(options.dataFolder);
  }
  RecordProperty("minutes", minutes);
}

INSTANTIATE_TEST_SUITE_P(Faults, MonkeyTest, testing::ValuesIn(kOutsets), testing::PrintToStringParamName());

// Separate processes, so that whatever depends on an address or on the real time shows.
TEST(DeterminismFaults, TheSameSeedDateAndCommandsGiveTheSameGame) {
  std::string commands;
  const int rounds = Extent(2, 20);
  for (int round = 0; round < rounds; ++round) {
    for (const char* command : {"play 1 reckless", "monkey 15", "pause 5000"}) {
      // Asking for the state and the interface after each command brings a divergence into the
      // output that is compared.
      commands += fmt::format("{}\nstate\nui\n", command);
    }
  }
  const auto play = [&](int seed) {
    const ProgramRun run =
        RunProgram("ostrel-drive", fmt::format("--seed {} --date 2030-01-31T23:00:00 --adverts all", seed), commands);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr(R"("ok":false)")));
    return run.output;
  };
  std::string previous;
  for (int seed = 1; seed <= Extent(1, 5); ++seed) {
    const std::string answers = play(seed);
    EXPECT_EQ(play(seed), answers) << "seed " << seed;
    // Compares with the seed before, so it tells seeds apart only from the second one on, which
    // the short form does not reach.
    EXPECT_NE(std::exchange(previous, answers), answers) << "the seed changes nothing";
  }
  testing::Test::RecordProperty("seeds", Extent(1, 5));
  testing::Test::RecordProperty("rounds", rounds);
}

}  // namespace
