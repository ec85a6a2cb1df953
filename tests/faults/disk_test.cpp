#include <fcntl.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

#include "drive/bot/play.h"
#include "engine/math/random.h"
#include "faults/tools/disk_watch.h"
#include "faults/tools/extent.h"
#include "faults/tools/progress.h"
#include "game/level/flow/my_game_controller.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/wallet/wallet.h"
#include "support/home_test.h"

namespace {

using testing::AnyOfArray;

class DiskFaults : public HomeTest {
 protected:
  using Action = std::function<void()>;

  /// The data folder as a kill would have left it at one moment.
  struct Moment {
    drive::TemporaryFolder folder;
    std::string what;
    Store store;
    std::vector<std::string> allowed;
  };

  void TearDown() override {
    Stop();
    for (const Moment& moment : _moments) {
      EXPECT_THAT(Progress::StoredIn(moment.folder.Path())[moment.store], AnyOfArray(moment.allowed)) << moment.what;
    }
  }

  /// Keeps a copy of the data folder, to be checked once the game has stopped.
  Moment& ExpectStored(std::string what, Store store, std::vector<std::string> allowed) {
    Moment& moment = _moments.emplace_back();
    std::filesystem::copy(options.dataFolder, moment.folder.Path());
    moment.what = std::move(what);
    moment.store = store;
    moment.allowed = std::move(allowed);
    return moment;
  }

  /// A kill at any call of `action` must find all of its changes to `store`, or none.
  void ExpectAllOrNothing(const std::string& what, Store store, const Action& action) {
    const std::string before = Progress::Live()[store];
    std::vector<Moment*> moments;
    {
      const DiskWatch watch(options.dataFolder, [&](Store, Caller) {
        moments.push_back(&ExpectStored(what, store, {before}));
        return Fate::Succeed;
      });
      action();
    }
    const std::string after = Progress::Live()[store];
    EXPECT_NE(after, before) << what;
    for (Moment* moment : moments) moment->allowed.push_back(after);
    ExpectStored(what, store, {after});
  }

  /// Repeats `save` with its first call failing, then its second, and so on; gives how many it makes.
  int FailEachCallInTurn(Store store, const Action& prepare, const Action& save) {
    for (int victim = 0;; ++victim) {
      const std::string what = fmt::format("call {} failed", victim);
      prepare();
      const std::string before = Progress::Live()[store];
      int calls = 0;
      _complaints = 0;
      {
        const DiskWatch watch(options.dataFolder,
                              [&](Store, Caller) { return calls++ == victim ? Fate::Fail : Fate::Succeed; });
        save();
      }
      if (calls <= victim) return calls;
      EXPECT_EQ(_complaints, 1) << what;
      ExpectStored(what, store, {before, Progress::Live()[store]});
      driver->Pause(0);
      ExpectStored(what + ", and then a pause", store, {Progress::Live()[store]});
    }
  }

  void Configure(engine::EngineSetup& setup) override {
    HomeTest::Configure(setup);
    setup.printedLogLevel = engine::LogLevel::Exception;
    setup.beforeFirstScene.push_back([this] {
      engine::Log::OnMessage().Add([this](const engine::LogEntry& entry) {
        _complaints +=
            entry.level == engine::LogLevel::Error && entry.message.find("could not be s") != std::string::npos;
      });
    });
  }

  /// Earns gold, flushed each time, until the preferences' log has filled and the thread that copies it back into
  /// their file has made more than `until` of its `calls`; gives the standings that the flushes left behind.
  static std::vector<std::string> FillTheLog(const std::atomic<int>& calls, int until) {
    std::vector<std::string> standings = {Progress::Live().standing};
    for (int flush = 0; flush < kFlushesToFillTheLog && calls.load() <= until; ++flush) {
      EarnGold();
      standings.push_back(Progress::Live().standing);
    }
    return standings;
  }

  static void EarnGold() { Ostrel::Wallet::Instance()->AddGold(1); }
  int Complaints() const { return _complaints; }

  /// Each flush of gold adds a page or more to the log, and a thousand pages set the checkpoint off; some flushes may
  /// fail.
  static constexpr int kFlushesToFillTheLog = 2000;

 private:
  std::list<Moment> _moments;
  int _complaints = 0;
};

TEST_F(DiskFaults, EachCallOfASaveMayFail) {
  Begin({});
  const Action nothing = [] {};
  const Action pause = [this] { driver->Pause(0); };
  const int calls[] = {
      FailEachCallInTurn(Store::SaveFile, nothing, [] { Ostrel::Wallet::Instance()->AddKey(1); }),
      FailEachCallInTurn(Store::Preferences, EarnGold, EarnGold),
      // A pause folds the log into the database, and the next write begins a new log.
      FailEachCallInTurn(Store::Preferences, EarnGold, pause),
      FailEachCallInTurn(Store::Preferences, pause, EarnGold),
  };
  EXPECT_EQ(calls[0], 4);  // Write, sync, rename and the folder's sync.
  EXPECT_GE(calls[1], 2);
  EXPECT_GE(calls[2], 3);
  EXPECT_GE(calls[3], 3);
  RecordProperty("calls failed in turn", fmt::format("{}", fmt::join(calls, " ")));
  Do("play 1");
}

TEST_F(DiskFaults, PlayGoesOnOverABadDiskAndIsSavedOnceItRecovers) {
  Begin({.step = GUIDE_STATE::NONE});
  engine::Random random(1);
  // Its own, so that the game's calls meet the same fates however the two threads' calls interleave.
  engine::Random checkpointRandom(2);
  std::atomic<int> checkpointCalls = 0;
  for (int round = 0; round < Extent(2, 40); ++round) {
    const float failingShare = round % 2 ? 1.0f : 0.2f;
    {
      const DiskWatch watch(options.dataFolder, [&](Store, Caller caller) {
        if (caller == Caller::Watcher) return random.Value() <= failingShare ? Fate::Fail : Fate::Succeed;
        ++checkpointCalls;
        return checkpointRandom.Value() <= failingShare ? Fate::Fail : Fate::Succeed;
      });
      // So that the floor is played while the log is copied back, as long as the disk lets it fill.
      FillTheLog(checkpointCalls, checkpointCalls.load());
      Do("play 1");
    }
    const Progress reached = Progress::Live();
    Stop();
    ASSERT_EQ(Progress::StoredIn(options.dataFolder), reached) << "round " << round;
    Relaunch();
  }
  RecordProperty("rounds", Extent(2, 40));
  RecordProperty("calls of the checkpoint judged", checkpointCalls.load());
  EXPECT_GT(checkpointCalls.load(), 0);
  EXPECT_GT(Complaints(), 0);
}

TEST_F(DiskFaults, EachCallOfTheCheckpointThreadMayFail) {
  Begin({});
  // How many calls a turn makes depends on how the two threads' calls interleave, so the count ends only once the
  // thread has twice in a row made no more calls than the victim's number.
  int victim = 0;
  for (int misses = 0; misses < 2;) {
    const std::string what = fmt::format("call {} of the checkpoint failed", victim);
    std::atomic<int> calls = 0;
    bool failed = false;
    Moment* afterTheFault = nullptr;
    std::vector<std::string> standings;
    {
      const DiskWatch watch(options.dataFolder, [&](Store, Caller caller) {
        // At the next call, whichever thread makes it, a failed write has left half of its bytes.
        if (failed && !afterTheFault) afterTheFault = &ExpectStored(what, Store::Preferences, {});
        if (caller == Caller::Watcher || calls++ != victim) return Fate::Succeed;
        failed = true;
        return Fate::Fail;
      });
      // Once the thread has begun, its turn is left to end alone: the pause waits for it, then checkpoints itself.
      standings = FillTheLog(calls, 0);
      driver->Pause(0);
    }
    ExpectStored(what + ", and then a pause", Store::Preferences, {Progress::Live().standing});
    if (!failed) {
      ++misses;
      continue;
    }
    ASSERT_NE(afterTheFault, nullptr) << what << ", and nothing was written after";
    afterTheFault->allowed = standings;
    misses = 0;
    ++victim;
  }
  EXPECT_GE(victim, 3) << "the checkpoint makes too few calls";  // Two syncs, and at least a page between.
  RecordProperty("calls of the checkpoint failed in turn", victim);
  Do("play 1");
}

TEST_F(DiskFaults, ACheckpointThatKeepsFailingIsReportedAndLosesNothing) {
  constexpr int kPauses = 3;
  Begin({});
  std::atomic<int> calls = 0;
  std::atomic<bool> pausing = false;
  std::atomic<bool> slow = true;
  {
    const DiskWatch watch(options.dataFolder, [&](Store, Caller caller) {
      if (caller == Caller::Watcher) return pausing ? Fate::Fail : Fate::Succeed;
      ++calls;
      // So that each pause comes while the thread is at it.
      if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return Fate::Fail;
    });
    for (int pause = 0; pause < kPauses; ++pause) {
      FillTheLog(calls, calls.load());
      const int complaints = Complaints();
      pausing = true;
      driver->Pause(0);
      pausing = false;
      EXPECT_GT(Complaints(), complaints) << "pause " << pause;
    }
    slow = false;
    Do("play 1");
  }
  EXPECT_GT(calls.load(), 0);
  driver->Pause(0);
  const Progress reached = Progress::Live();
  Stop();
  EXPECT_EQ(Progress::StoredIn(options.dataFolder), reached);
  Relaunch();
  EXPECT_EQ(Progress::Live(), reached);
}

TEST(DiskWatch, JudgesEachThreadsCallsOfTheStoresAndNoOthers) {
  const drive::TemporaryFolder folder;
  const auto writeTo = [&](const char* name) {
    const int descriptor = ::open((folder.Path() / name).c_str(), O_WRONLY | O_CREAT, 0600);
    const bool written = ::write(descriptor, "x", 1) == 1 && ::fsync(descriptor) == 0;
    ::close(descriptor);
    return written;
  };
  std::vector<std::pair<Store, Caller>> judged;
  const DiskWatch watch(folder.Path(), [&](Store store, Caller caller) {
    judged.emplace_back(store, caller);
    return Fate::Fail;
  });
  bool elsewhere[2] = {};
  std::thread([&] { elsewhere[0] = writeTo("preferences.db-wal"), elsewhere[1] = writeTo("log.txt"); }).join();
  EXPECT_FALSE(elsewhere[0]);
  EXPECT_TRUE(elsewhere[1]);
  EXPECT_FALSE(writeTo("PXData.QTX.tmp"));
  EXPECT_TRUE(writeTo("log.txt"));
  using Call = std::pair<Store, Caller>;
  EXPECT_THAT(judged,
              testing::ElementsAre(Call{Store::Preferences, Caller::Other}, Call{Store::SaveFile, Caller::Watcher}));
}

TEST_F(DiskFaults, AStartThatCannotWriteHarmsNothing) {
  Begin({.highest = 5, .tiles = {5, 2}, .keys = 7, .building = 2, .floor = 4});
  const Progress saved = Progress::Live();
  int starts = 0;
  for (int goodCalls = 0, calls = 1; calls > goodCalls; goodCalls += Extent(11, 1), ++starts) {
    Stop();
    calls = 0;
    try {
      const DiskWatch watch(options.dataFolder,
                            [&](Store, Caller) { return calls++ < goodCalls ? Fate::Succeed : Fate::Fail; });
      Relaunch();
      EXPECT_EQ(Progress::Live(), saved);
      Stop();
    } catch (const engine::StorageError&) {
      // The player is told, and nothing is played that could not be kept.
    }
    ASSERT_EQ(Progress::StoredIn(options.dataFolder), saved) << "after " << goodCalls << " calls";
  }
  RecordProperty("starts", starts);
}

TEST_F(DiskFaults, NoKillSkipsABuilding) {
  Begin({.floor = 10});
  Tap("Home/Start");
  ExpectAllOrNothing("a win", Store::Preferences, [] { Ostrel::MyGameController::Instance()->WinGame(); });
}

}  // namespace
