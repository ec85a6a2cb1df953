/*
 * Checks what the online logger saves and which saved logs it later drops. Each run restarts the
 * client and starts the logger, which keeps that run's messages under a key made from the starting
 * time. The tests then read the saved data back from the cache.
 */
#include "framework/data/store/online_logger.h"

#include <thread>

#include "engine/runtime/application.h"
#include "framework/data/store/data_cache.h"
#include "framework/data/store/data_save.h"
#include "framework/framework_test.h"

namespace {

using Corvana::Services::CustomUserData::DataSave;
using Corvana::Tools::Ambit::OnlineLogger;
namespace DataCache = Corvana::Services::DevTools::Cache::DataCache;

/// As shipped, without a log service.
class OnlineLoggerTest : public FrameworkTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    FrameworkTest::Configure(setup);
    setup.device.installMode = engine::InstallMode::DeveloperBuild;
  }

  void BeginRun() {
    Restart();
    OnlineLogger::InstantiateOnGameStart();
  }
};

TEST_F(OnlineLoggerTest, EachMessageOfTheMainThreadIsSavedAtOnce) {
  BeginRun();
  EXPECT_FALSE(OnlineLogger::Instance().GetCurrentLogsObject());
  // Joined before the next message, so this one has certainly been written when the saved object
  // turns out to hold only "here".
  std::jthread([] { engine::Log::Info("elsewhere"); }).join();
  clock->Advance(61.25);
  engine::Log::Info("here");
  // The key holds the start of the run, 12:00:00 on 2030-01-01 in milliseconds, while the
  // message's date is 61.25 seconds later.
  EXPECT_EQ(OnlineLogger::Instance().GetCurrentLogsKey(), "OnlineLogger_CachedLogs_1893499200000");
  EXPECT_EQ(OnlineLogger::Instance().GetCurrentLogsObject()->ToString(),
            R"({"keepSession":false,"sessionId":"","logs":[{"log":"here","deviceId":")" +
                engine::Application::DeviceIdentifier() +
                R"(","deviceName":"Desktop","service":"com.corvana.ostrel","date":"2030-01-01T12:01:01.2500000Z",)"
                R"("type":"app","logType":"log","stackTrace":"","env":"prod"}]})");
}

TEST_F(OnlineLoggerTest, TheTenNewestLogsStayAndThoseWithAnError) {
  // The clock stands still, so every run asks for the same id.
  std::vector<std::string> keys;
  for (int run = 0; run < 11; ++run) {
    BeginRun();
    keys.push_back(OnlineLogger::Instance().GetCurrentLogsKey());
    engine::Log::Write(run == 0 ? engine::LogLevel::Error : engine::LogLevel::Info, "a message");
  }
  clock->Advance(1);
  for (const bool logs : {true, false, false}) {
    BeginRun();
    if (logs) engine::Log::Info("the twelfth");
  }
  // Run 0 stays for its error. Runs 2 to 10 and the twelfth make ten ordinary logs, so run 1 is
  // the one that goes.
  for (int run = 0; run < 11; ++run) EXPECT_EQ(DataCache::HasDataKey(keys[run]), run != 1) << run;
  // The error, the ten newest, and a single id for the two runs that logged nothing.
  EXPECT_EQ(DataSave::Get<std::vector<std::int64_t>>("OnlineLogger_IdStore").size(), 1 + 10 + 1);
}

}  // namespace
