#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string_view>

#include "drive/driver.h"
#include "drive/temporary_folder.h"

/// The whole game under the driver, as a new install. An exception that the engine catches fails the test.
class GameTest : public testing::Test {
 protected:
  /// Override to add types, such as an analytics provider.
  virtual void Configure(engine::EngineSetup& /*setup*/) {}

  void SetUp() override;
  void TearDown() override;

  /// Quits and starts again on the same data folder and date, with the current `options`.
  void Restart();
  void Stop();

  /// Runs a driver command, which must work, and gives its answer.
  engine::Node Do(std::string_view command);
  void Wait(double seconds) { driver->Wait(seconds); }

  /// Whether one of the texts on show is exactly `text`.
  static bool Shows(std::string_view text);

  /// Change these in the fixture's constructor, or before a `Restart`.
  app::Options options;
  std::unique_ptr<drive::Driver> driver;

 private:
  drive::TemporaryFolder _folder;
};
