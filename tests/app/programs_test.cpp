/*
 * Runs the built programs as child processes and checks what a shell would see of them: exit
 * codes, answers on standard output and messages among the errors. The data folder tests also lean
 * on the fixture's own engine, which holds its folder while a second program asks for it. Two
 * tests stay in this process: one starts a driver on a broken scene, the other loads the game's
 * listed assets one after another.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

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

  // Only the first entry names std::pair, which gives the braced list its type. The values fail in
  // different ways: 30 February does not exist, 40-8 runs backwards, 16 is no range, and an empty
  // folder is given in both spellings.
  for (const auto& [name, arguments] : {std::pair{"ostrel", "--fly"},
                                        {"ostrel", "--adverts some"},
                                        {"ostrel-drive", "--date 2030-02-30T00:00:00"},
                                        {"ostrel-drive", "--frame-ms 40-8"},
                                        {"ostrel-drive", "--frame-ms 16"},
                                        {"ostrel-drive", "--data-dir ''"},
                                        {"ostrel-drive", "--data-dir="}}) {
    const ProgramRun run = RunProgram(name, arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_THAT(run.errors, HasSubstr("Usage:")) << arguments;
  }
}

TEST(ProgramsTest, TheDriverAnswersEveryLineAndSurvivesBadOnes) {
  const ProgramRun run = RunProgram("ostrel-drive", "",
                                    "wait 0.1\nfly\nwait -1\nwait 1 2\nget Nothing.here\ncall Behaviour.SetEnabled {\n"
                                    "call Behaviour.SetEnabled true\nget Behaviour.enabled\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  std::vector<bool> worked;
  // Trim takes off the last newline, which would otherwise leave an empty piece for ParseJson.
  for (const std::string_view line : Split(Trim(run.output), '\n')) worked.push_back(ParseJson(line)["ok"].AsBool());
  // One answer for each of the eight lines, in order: the first wait works, the next five lines
  // fail, the last being a call with unfinished JSON, and the two after them still work.
  EXPECT_THAT(worked, testing::ElementsAre(true, false, false, false, false, false, true, true));
  EXPECT_THAT(run.output, testing::EndsWith("{\"ok\":true,\"value\":true}\n"));
}

TEST(ProgramsTest, WithoutGLTheGamePlaysAndOnlyDrawingFails) {
  // The system's GL loader then finds no driver at all.
  setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", 1);
  // The child inherits the variable set above, so it must be set before this call.
  const ProgramRun run = RunProgram("ostrel-drive", "", "play 1\nui\nmonkey 5\nshot /dev/null\n");
  unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
  // These are views into run.output, so run has to outlive them.
  const std::vector<std::string_view> answers = Split(Trim(run.output), '\n');
  ASSERT_EQ(answers.size(), 4u) << run.errors;
  EXPECT_EQ(ParseJson(answers[0])["passed"].AsInt(), 1);
  EXPECT_FALSE(ParseJson(answers[1])["controls"].Items().empty());
  EXPECT_TRUE(ParseJson(answers[2])["ok"].AsBool());
  EXPECT_THAT(answers[3], HasSubstr("OpenGL ES 3.0 is not available"));
}

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, OneThatIsInUseOrCannotBeMadeIsRefused) {
  const ProgramRun second = RunProgram("ostrel-drive", "--data-dir " + DataFolder().string());
  EXPECT_NE(second.exitCode, 0);
  EXPECT_THAT(second.errors, HasSubstr("already running"));

  // The folder in use has a file named lock, and no folder can be made beneath a file.
  const ProgramRun blocked = RunProgram("ostrel-drive", "--data-dir " + (DataFolder() / "lock/below").string());
  EXPECT_NE(blocked.exitCode, 0);
  EXPECT_THAT(blocked.errors, HasSubstr("cannot make the data folder"));
}

TEST_F(DataFolderTest, OneThatCannotBeWrittenIsRefusedAndLeftAlone) {
  namespace fs = std::filesystem;
  const drive::TemporaryFolder place;
  const fs::path folder = place.Path() / "data";
  ReplaceFile(folder / "preferences.db", "kept");
  fs::permissions(place.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // Without write permission nothing can be created here, while read and execute still let the
  // kept file be opened.
  fs::permissions(folder,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  // Root may write anywhere, but not as a stranger in a namespace of its own.
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "ostrel-drive";
  // The shell opens the errors file before the program starts, and the file lies beside the data
  // folder because nothing can be written inside that.
  const int status = std::system(fmt::format("{}'{}' --data-dir '{}' </dev/null >/dev/null 2>'{}/errors'",
                                             geteuid() == 0 ? "unshare --user " : "", program.string(), folder.string(),
                                             place.Path().string())
                                     .c_str());
  const ProgramRun run{WEXITSTATUS(status), {}, ReadFile(place.Path() / "errors").value_or("")};
  EXPECT_NE(run.exitCode, 0);
  EXPECT_THAT(run.errors, HasSubstr("cannot write to the data folder " + folder.string()));
  // An ordinary user cannot delete the contents of a folder that lacks write permission, so it is
  // given back before the temporary folder ends.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadFile(folder / "preferences.db"), "kept");
}

TEST_F(DataFolderTest, ABrokenAssetStopsTheStartBeforeAnythingIsSaved) {
  WriteAsset("scenes/game.yaml", "children:\n  Game: {Nonsense: }\n");
  // The fixture's engine must let go of the data folder first, or the driver below would be
  // refused for that reason instead.
  StopEngine();
  const auto withBrokenScene = [&](EngineSetup& setup) {
    // At the front of the list, so that the broken scene is found before the real one of the same
    // path.
    setup.assetFolders.insert(setup.assetFolders.begin(), DataFolder().parent_path() / "assets");
  };
  // The error may come from the constructor or during the wait; both are inside the lambda.
  // Nonsense stands on the second line of the asset, hence the 2.
  EXPECT_THAT([&] { drive::Driver({.dataFolder = DataFolder()}, withBrokenScene).Wait(5); },
              testing::ThrowsMessage<DataError>(HasSubstr("scenes/game.yaml:2: unknown type \"Nonsense\"")));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "PXData.QTX"));
}

TEST_F(GameTest, EveryAssetLoads) {
  for (const std::string& path : Resources::List()) {
    if (path.starts_with("labels/")) continue;  // Plain data, which the localisation tests read.
    // Caught for each asset, so that one bad file is reported and the loop goes on to the rest.
    try {
      EXPECT_TRUE(Resources::Load<Asset>(path)) << path;
    } catch (const DataError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
