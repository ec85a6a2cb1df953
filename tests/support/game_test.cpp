/*
 * Runs the whole game under a driver and fails the test when a command does not work or the engine
 * has caught an exception. The folder and `options` outlive the driver, which lets `Restart` go on
 * from the same data.
 */
#include "support/game_test.h"

#include <algorithm>

#include "drive/interface_report.h"

void GameTest::SetUp() {
  options.dataFolder = _folder.Path();
  Restart();
}

void GameTest::TearDown() { Stop(); }

void GameTest::Restart() {
  Stop();
  driver = std::make_unique<drive::Driver>(options, [this](engine::EngineSetup& setup) {
    setup.printedLogLevel = engine::LogLevel::Warning;
    Configure(setup);
  });
}

void GameTest::Stop() {
  // `Restart` and `TearDown` both come here, so there may be no driver.
  if (!driver) return;
  driver->GetEngine().Quit();
  EXPECT_EQ(engine::Log::ExceptionCount(), 0) << "the engine caught exceptions: see the log";
  // Read while the driver still exists, so that the next start goes on from this date.
  options.date = driver->GetClock().UtcNow();
  driver.reset();
}

engine::Node GameTest::Do(std::string_view command) {
  engine::Node answer = driver->Execute(command);
  EXPECT_TRUE(answer["ok"].AsBool()) << command << ": " << engine::WriteJson(answer);
  return answer;
}

bool GameTest::Shows(std::string_view text) { return std::ranges::count(drive::ListTexts(), text) > 0; }
