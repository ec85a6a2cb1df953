#include "engine/base/text.h"
#include "engine/storage/file_store.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/program.h"

namespace {

using namespace engine;
using testing::HasSubstr;

TEST(ProgramsTest, HelpVersionAndUsageNeedNoDisplay) {
  const ProgramRun help = RunProgram("ostrel", "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.output, HasSubstr("--data-dir"));
  EXPECT_THAT(RunProgram("ostrel", "--version").output, testing::StartsWith("Ostrel 1."));

  for (const auto& [name, arguments] :
       {std::pair{"ostrel", "--fly"}, {"ostrel", "--adverts some"}, {"ostrel-drive", "--date 2030-02-30T00:00:00"}}) {
    const ProgramRun run = RunProgram(name, arguments);
    EXPECT_NE(run.exitCode, 0) << arguments;
    EXPECT_THAT(run.errors, HasSubstr("Usage:")) << arguments;
  }
}

TEST(ProgramsTest, TheDriverAnswersEveryLineAndSurvivesBadOnes) {
  const ProgramRun run = RunProgram("ostrel-drive", "",
                                    "wait 0.1\nfly\nwait -1\nwait 1 2\nget Nothing.here\ncall Behaviour.SetEnabled {\n"
                                    "call Behaviour.SetEnabled true\nget Behaviour.enabled\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  std::vector<bool> worked;
  for (const std::string_view line : Split(Trim(run.output), '\n')) worked.push_back(ParseJson(line)["ok"].AsBool());
  EXPECT_THAT(worked, testing::ElementsAre(true, false, false, false, false, false, true, true));
  EXPECT_THAT(run.output, testing::EndsWith("{\"ok\":true,\"value\":true}\n"));
}

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, OneThatIsInUseOrCannotBeMadeIsRefused) {
  const ProgramRun second = RunProgram("ostrel-drive", "--data-dir " + DataFolder().string());
  EXPECT_NE(second.exitCode, 0);
  EXPECT_THAT(second.errors, HasSubstr("already running"));

  const ProgramRun blocked = RunProgram("ostrel-drive", "--data-dir " + (DataFolder() / "lock/below").string());
  EXPECT_NE(blocked.exitCode, 0);
  EXPECT_THAT(blocked.errors, HasSubstr("cannot make the data folder"));
}

TEST_F(DataFolderTest, ABrokenAssetStopsTheStartBeforeAnythingIsSaved) {
  WriteAsset("scenes/game.yaml", "children:\n  Game: {Nonsense: }\n");
  StopEngine();
  const auto withBrokenScene = [&](EngineSetup& setup) {
    setup.assetFolders.insert(setup.assetFolders.begin(), DataFolder().parent_path() / "assets");
  };
  EXPECT_THAT([&] { drive::Driver({.dataFolder = DataFolder()}, withBrokenScene).Wait(5); },
              testing::ThrowsMessage<DataError>(HasSubstr("scenes/game.yaml:2: unknown type \"Nonsense\"")));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "PXData.QTX"));
}

TEST_F(GameTest, EveryAssetLoads) {
  for (const std::string& path : Resources::List()) {
    if (path.starts_with("labels/")) continue;  // Plain data, which the localisation tests read.
    try {
      EXPECT_TRUE(Resources::Load<Asset>(path)) << path;
    } catch (const DataError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
