#include <fmt/format.h>

#include <csignal>

#include "drive/bot/play.h"
#include "engine/base/text.h"
#include "engine/math/random.h"
#include "engine/runtime/system.h"
#include "engine/runtime/time.h"
#include "engine/storage/file_store.h"
#include "faults/tools/disk_watch.h"
#include "faults/tools/extent.h"
#include "faults/tools/progress.h"
#include "support/game_test.h"

namespace {

using testing::AnyOf;

constexpr int kSeeds = 4;
constexpr int kKillsPerInstall = 10;
constexpr float kLongestLife = 45;  ///< Seconds.
constexpr int kMostCallsToSpare = 9;

/// Follows the live game, so that it knows at any moment what the disk ought to hold.
struct Witness final : engine::System {
  /// Every change is saved in the frame that makes it.
  void OnInput() override {
    if (engine::Time::Now() >= watchFrom) completed = underWay = Progress::Live();
  }

  void OnDiskCall(Store store) {
    Progress live = Progress::Live();
    const Store other = store == Store::SaveFile ? Store::Preferences : Store::SaveFile;
    completed[other] = underWay[other];
    if (live[store] != underWay[store]) completed[store] = std::exchange(underWay[store], live[store]);
  }

  bool IsWatching() const { return !completed.record.empty(); }

  double watchFrom = 0;
  Progress completed;
  Progress underWay;  ///< Differs from `completed` by the write in progress.
};

class KillTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    options.scene = "game";
    options.dataFolder = _folder.Path() / "data";
    options.seed = GetParam();
  }

  /// The disk changes only in its calls, so a kill anywhere else is the same as one in the next of them.
  void PlayUntilKilled(float seconds, Store victim, int callsToSpare) {
    Restart();
    driver->RunFrame();
    Witness& witness = engine::Global<Witness>();
    witness.watchFrom = seconds;
    const DiskWatch watch(options.dataFolder, [&](Store store, Caller caller) {
      // The witness follows the game's thread; the checkpoint's copies change nothing that a kill could lose.
      if (caller != Caller::Watcher || !witness.IsWatching()) return Fate::Succeed;
      witness.OnDiskCall(store);
      if (store != victim || callsToSpare-- > 0) return Fate::Succeed;
      if (engine::Log::ExceptionCount() > 0) std::_Exit(1);
      engine::ReplaceFile(Testimony(), fmt::format("{}\n{}\n{}\n{}", witness.completed.record, witness.underWay.record,
                                                   witness.completed.standing, witness.underWay.standing));
      return Fate::Kill;
    });
    drive::Play(*driver, /*floors=*/100);
  }

  void ExpectNothingSetAside() {
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
      EXPECT_THAT(file.path().string(), testing::Not(testing::HasSubstr(".damaged")));
    }
  }

  std::filesystem::path Testimony() const { return _folder.Path() / "testimony"; }

 private:
  drive::TemporaryFolder _folder;
};

TEST_P(KillTest, AKillDuringPlayLosesNothingButTheWriteInProgress) {
  engine::Random random(GetParam());
  const int kills = Extent(3, 200 / kSeeds);
  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    const float seconds = random.Range(0.0f, kLongestLife);
    const Store victim = kill % 2 ? Store::SaveFile : Store::Preferences;
    const int callsToSpare = random.Range(0, kMostCallsToSpare);
    ASSERT_EXIT(PlayUntilKilled(seconds, victim, callsToSpare), testing::KilledBySignal(SIGKILL), "");

    const std::string testimony = engine::ReadFile(Testimony()).value();
    const auto allowed = engine::Split(testimony, '\n');
    const Progress stored = Progress::StoredIn(options.dataFolder);
    EXPECT_THAT(stored.record, AnyOf(allowed.at(0), allowed.at(1)));
    EXPECT_THAT(stored.standing, AnyOf(allowed.at(2), allowed.at(3)));
    if (kill % kKillsPerInstall != 0 && kill != kills) continue;

    Restart();
    Do("play 1");
    Stop();
    ExpectNothingSetAside();
    std::filesystem::remove_all(options.dataFolder);
  }
  RecordProperty("kills", kills);
}

INSTANTIATE_TEST_SUITE_P(Faults, KillTest, testing::Range(1, kSeeds + 1));

}  // namespace
