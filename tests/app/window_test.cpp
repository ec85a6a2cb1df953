#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "app/start_up.h"
#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/platform/error_box.h"
#include "engine/storage/file_store.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

/// A button in the upper half of a red screen, which turns the screen green.
constexpr const char* kScene = R"(
children:
  Screen:
    base: ui/kit/screen
    children:
      Before: {Image: {color: "#f00"}}
      After: {active: false, Image: {color: "#0f0"}}
      Button:
        rect: {size: [400, 200], position: [0, 480]}
        Image: {color: "#00f"}
        Button: {onClick: {call: "../After:SceneObject.SetActive", args: [true]}}
)";

/// A shell command that runs beside the test.
class Process {
 public:
  explicit Process(const std::string& command) {
    const std::string line = "exec " + command;
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
      throw std::runtime_error("cannot start " + command);
  }
  ~Process() { Stop(); }

  bool Running() {
    if (_id != 0 && waitpid(_id, &_status, WNOHANG) == _id) _id = 0;
    return _id != 0;
  }

  /// These give its exit status.
  int Wait() {
    if (_id != 0) waitpid(std::exchange(_id, 0), &_status, 0);
    return _status;
  }
  int Stop() {
    if (_id != 0) kill(_id, SIGTERM);
    return Wait();
  }

 private:
  pid_t _id = 0;
  int _status = -1;
};

bool Eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 1200; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

/// Takes the boxes that a refused start shows on the desktop, which would wait for a person to close them.
class ErrorBoxes {
 public:
  ErrorBoxes() {
    engine::SetErrorBoxShower([this](const std::string& /*title*/, const std::string& text) {
      texts.push_back(text);
      return true;
    });
  }
  ~ErrorBoxes() { engine::SetErrorBoxShower({}); }
  ErrorBoxes(const ErrorBoxes&) = delete;
  ErrorBoxes& operator=(const ErrorBoxes&) = delete;

  std::vector<std::string> texts;
};

/// Plays in a window in this process, and gives the exit code and what went to the terminal.
std::pair<int, std::string> PlayInWindow(const std::filesystem::path& dataFolder, bool errorBox = true) {
  testing::internal::CaptureStderr();
  const int exitCode = app::PlayInWindow({.dataFolder = dataFolder, .errorBox = errorBox});
  return {exitCode, testing::internal::GetCapturedStderr()};
}

/// Installs a copy of the real program, with one scene more, in a folder of its own.
class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    const fs::path built = fs::canonical("/proc/self/exe").parent_path().parent_path();
    fs::create_directories(root / "bin");
    fs::copy(built / "bin/ostrel", root / "bin");
    fs::create_directories(root / "share");
    fs::copy(built / "share/ostrel", root / "share/ostrel",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    engine::ReplaceFile(root / "share/ostrel/generated/scenes/button.yaml", kScene);
  }

  std::string Game(std::string_view environment) const {
    return Game(environment, fmt::format("--data-dir {}/data --scene button", root.string()));
  }
  std::string Game(std::string_view environment, std::string_view arguments) const {
    return fmt::format(
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {1} SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR={0} {0}/bin/ostrel {2}",
        root.string(), environment, arguments);
  }

  /// Reads the dump that the X server keeps of its screen.
  uint32_t PixelAt(int x, int y) const {
    const std::string dump = engine::ReadFile(root / "Xvfb_screen0").value();
    const auto word = [&](size_t offset) {
      uint32_t value = 0;
      std::memcpy(&value, &dump.at(offset), sizeof value);
      return value;
    };
    const uint32_t headerSize = ntohl(word(0)), bytesPerLine = ntohl(word(48)), colorCount = ntohl(word(76));
    return word(headerSize + colorCount * 12 + y * bytesPerLine + x * 4) & 0xffffff;
  }

  /// An X server that keeps its screen in a file, with `options` of its own.
  Process StartServer(std::string_view options) const {
    return Process(
        fmt::format("Xvfb -displayfd 1 -screen 0 800x600x24 -fbdir {0} {1} >{0}/display", root.string(), options));
  }

  /// "DISPLAY=:N" once the server has told its number; empty if it never does.
  std::string Display() const {
    std::string number;
    if (!Eventually([&] { return (number = engine::ReadFile(root / "display").value_or("")).ends_with('\n'); }))
      return {};
    return fmt::format("DISPLAY=:{}", engine::Trim(number));
  }

  drive::TemporaryFolder folder;
  const fs::path root = folder.Path();
};

TEST_F(WindowTest, AClickInTheRealWindowPressesAButtonAndAWideWindowGetsBars) {
  Process server = StartServer("");
  const std::string display = Display();
  ASSERT_FALSE(display.empty());
  const auto xdotool = [&](std::string_view words) {
    return Process(fmt::format("env {} xdotool {}", display, words)).Wait();
  };

  // The window is 540 pixels tall, in the middle of the screen.
  Process game(Game(display));
  ASSERT_TRUE(Eventually([&] { return PixelAt(400, 435) == kRed && PixelAt(400, 165) == kBlue; }));
  ASSERT_EQ(xdotool("mousemove 400 165 click 1"), 0);
  EXPECT_TRUE(Eventually([&] { return PixelAt(400, 435) == kGreen; }));

  ASSERT_EQ(xdotool("search --name '^Ostrel$' windowmove 0 0 windowsize 800 600"), 0);
  EXPECT_TRUE(Eventually([&] { return PixelAt(180, 595) == kGreen && PixelAt(170, 595) != kGreen; }));
  EXPECT_EQ(game.Stop(), 0);
}

TEST_F(WindowTest, WithoutADisplayOrGLTheGameSaysSoAndFails) {
  // Without a display there is nowhere to show a box either.
  const int status = Process(fmt::format("{} 2>{}/log", Game("-u DISPLAY"), root.string())).Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  EXPECT_THAT(engine::ReadFile(root / "log").value(), testing::HasSubstr("no display"));

  // With one, the game plays in this process, so that its box can be taken.
  const Process server = StartServer("-extension GLX");
  const std::string display = Display();
  ASSERT_FALSE(display.empty());
  setenv("DISPLAY", display.substr(display.find('=') + 1).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const ErrorBoxes boxes;
  const auto [exitCode, terminal] = PlayInWindow(root / "data");
  unsetenv("DISPLAY");
  EXPECT_EQ(exitCode, EXIT_FAILURE);
  EXPECT_THAT(terminal, testing::HasSubstr("OpenGL ES 3.0 is not available"));
  EXPECT_THAT(boxes.texts, testing::ElementsAre(testing::HasSubstr("OpenGL ES 3.0 is not available")));
}

/// Where the desktop offers it, the box is the dialog program's; this one stands in for it, and for a person who closes
/// the box once `closed` exists. It says what it was asked to show in `box`.
constexpr const char* kDialog = R"(#!/bin/sh
printf '%s\n' "$@" >"$(dirname "$0")/../box"
for _ in $(seq 600); do [ -e "$(dirname "$0")/../closed" ] && exit 0; sleep 0.1; done
)";

TEST_F(WindowTest, ARefusedStartEndsAtOnceAndOnlyFromTheDesktopEntryShowsABoxThatWaits) {
  const Process server = StartServer("");
  const std::string display = Display();
  ASSERT_FALSE(display.empty());
  engine::ReplaceFile(root / "dialog/zenity", kDialog, fs::perms::owner_all);
  engine::ReplaceFile(root / "file", "");
  const std::string environment = fmt::format("{} PATH={}/dialog:$PATH", display, root.string());
  const std::string refused = fmt::format("--data-dir {}/file/data", root.string());

  // As a script starts it: were it to wait, the time-out would end it with 124.
  const int status = Process(fmt::format("timeout 8 {} 2>{}/log", Game(environment, refused), root.string())).Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
  EXPECT_THAT(engine::ReadFile(root / "log").value(), testing::HasSubstr("cannot make the data folder"));
  EXPECT_FALSE(fs::exists(root / "box"));

  // As the desktop entry starts it: the game waits for its box to be closed, then fails. The library draws the box
  // itself where the X server has fonts for it, and asks the dialog program otherwise.
  Process fromDesktop(Game(environment, refused + " --error-box"));
  const auto askedTheDialog = [&] {
    return engine::ReadFile(root / "box").value_or("").find("cannot make the data folder") != std::string::npos;
  };
  const auto drewABox = [&] {
    for (int y = 0; y < 600; ++y) {
      if (PixelAt(400, y) != 0) return true;
    }
    return false;
  };
  ASSERT_TRUE(Eventually([&] { return askedTheDialog() || drewABox(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(fromDesktop.Running());
  if (!askedTheDialog()) return;  // Its own box is closed by a click, which this test leaves to a person.
  engine::ReplaceFile(root / "closed", "");
  const int closed = fromDesktop.Wait();
  EXPECT_TRUE(WIFEXITED(closed) && WEXITSTATUS(closed) == EXIT_FAILURE) << closed;
}

TEST(RefusalTest, AWindowedStartThatIsRefusedSaysSoInABoxAsWellAndTheDriverNever) {
  namespace fs = std::filesystem;
  const drive::TemporaryFolder folder;
  const fs::path held = folder.Path() / "held";
  fs::create_directories(held);
  const int lock = open((held / "lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  engine::ReplaceFile(folder.Path() / "file", "");

  ErrorBoxes boxes;
  for (const auto& [dataFolder, message] :
       {std::pair{held, "already running"}, {folder.Path() / "file/below", "cannot make the data folder"}}) {
    const auto [exitCode, terminal] = PlayInWindow(dataFolder);
    EXPECT_EQ(exitCode, EXIT_FAILURE) << message;
    EXPECT_THAT(terminal, testing::HasSubstr(message));
    EXPECT_THAT(boxes.texts, testing::ElementsAre(testing::HasSubstr(message)));

    EXPECT_THROW(drive::Driver({.dataFolder = dataFolder}), engine::StorageError) << message;
    EXPECT_EQ(boxes.texts.size(), 1u) << message;
    boxes.texts.clear();

    // Without the option, only the terminal hears of it.
    EXPECT_EQ(PlayInWindow(dataFolder, false).first, EXIT_FAILURE) << message;
    EXPECT_THAT(boxes.texts, testing::IsEmpty()) << message;
  }
  close(lock);
}

}  // namespace
