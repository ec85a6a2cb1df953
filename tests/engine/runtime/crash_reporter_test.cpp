/*
 * Checks the report files left by uncaught errors and by fatal signals, starting the reporter
 * first in each case.
 */
#include "engine/runtime/crash_reporter.h"

#include <csignal>

#include "engine/storage/file_store.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using CrashReporterTest = EngineTest;

TEST_F(CrashReporterTest, AnUncaughtErrorIsReportedOnceHoweverOftenItRecurs) {
  CrashReporter::Instance().Start("test.game");
  CrashReporter::Instance().EnableExceptionHandler();
  for (int i = 0; i < 3; ++i) RunGuarded({}, [] { throw Error("broken"); });
  TakeExceptions();
  const std::string report = FileStore::Read(CrashReporter::kErrorFile).value();
  EXPECT_THAT(report, testing::AllOf(testing::StartsWith("test.game"), HasSubstr("broken")));
  // Two line ends for three identical errors show that the repeats added nothing.
  EXPECT_EQ(std::ranges::count(report, '\n'), 2);
}

TEST_F(CrashReporterTest, AFatalSignalLeavesAReportAndStillEndsTheProcess) {
  CrashReporter::Instance().Start("test.game");
  // The abort runs in a child process, which must still die of SIGABRT itself. The parent then
  // reads the report from the file store.
  EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_THAT(FileStore::Read(CrashReporter::kSignalFile).value(), HasSubstr("SIGABRT"));
}

}  // namespace
}  // namespace engine
