/*
 * Leaves reports on disk in two ways: a fatal signal writes a backtrace to one file, and logged
 * exceptions collect in another. `Start` makes the heading that both begin with and has
 * `SignalWatch` prepare its text, paths and stack before any signal comes.
 * `EnableExceptionHandler` listens to the log and passes entries to `OnMessage`.
 */
#include "engine/runtime/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <numeric>
#include <tuple>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/file_store.h"

namespace engine {
namespace {

constexpr std::size_t kMostErrors = 10;
constexpr int kMostFrames = 48;
constexpr std::size_t kHandlerStackBytes = 64 * 1024;

struct FatalSignal {
  int number;
  std::string_view line;
};

// Each text is stored ready to write, line break included, so the handler has nothing to format.
constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV\n"}, {SIGBUS, "SIGBUS\n"}, {SIGFPE, "SIGFPE\n"}, {SIGILL, "SIGILL\n"}, {SIGABRT, "SIGABRT\n"}};

/// Holds all that the signal handler needs, since the handler itself may not allocate.
class SignalWatch {
 public:
  void Start(std::string heading) {
    _heading = std::move(heading);
    _file = FileStore::PathOf(CrashReporter::kSignalFile);
    _folder = _file.parent_path();
    // A second start renews just the heading and paths; installing again would save this class's
    // own handlers as the former ones.
    if (std::exchange(_started, true)) return;

    // The first backtrace loads a library, which must not happen inside the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    // A stack overflow leaves the handler no room on the thread's own stack.
    const stack_t stack{.ss_sp = _stack.data(), .ss_flags = 0, .ss_size = _stack.size()};
    sigaltstack(&stack, &_previousStack);
    struct sigaction action {};
    // A handler is a plain function pointer and can capture nothing, so it finds the watch as a
    // global.
    action.sa_handler = [](int number) { FindGlobal<SignalWatch>()->Report(number); };
    action.sa_flags = SA_ONSTACK;
    for (std::size_t i = 0; i < _previous.size(); ++i) sigaction(kFatalSignals[i].number, &action, &_previous[i]);
  }

  ~SignalWatch() {
    if (!_started) return;
    // The handlers go back before the stack that they run on is given up.
    RestoreHandlers();
    sigaltstack(&_previousStack, nullptr);
  }

 private:
  void RestoreHandlers() {
    for (std::size_t i = 0; i < _previous.size(); ++i) sigaction(kFatalSignals[i].number, &_previous[i], nullptr);
  }

  /// Writes the report, then lets the signal take its former course.
  void Report(int number) {
    // Comes first so that the `raise` below reaches the former handler, and another fatal signal
    // during the report does not come back here.
    RestoreHandlers();
    // Fails without harm when the folder exists; missing parents are not made.
    mkdir(_folder.c_str(), S_IRWXU);
    if (const int file = open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR); file >= 0) {
      const auto put = [file](std::string_view text) { std::ignore = write(file, text.data(), text.size()); };
      put(_heading);
      for (const FatalSignal& fatal : kFatalSignals) {
        if (fatal.number == number) put(fatal.line);
      }
      void* frames[kMostFrames];
      // Writes straight to the file, where `backtrace_symbols` would allocate.
      backtrace_symbols_fd(frames, backtrace(frames, kMostFrames), file);
      close(file);
    }
    // The signal is blocked while its handler runs, so this one arrives when the handler returns.
    raise(number);
  }

  bool _started = false;
  std::string _heading;
  std::filesystem::path _file;
  std::filesystem::path _folder;
  std::vector<char> _stack = std::vector<char>(kHandlerStackBytes);
  stack_t _previousStack{};
  // In the order of `kFatalSignals`, whose index it shares.
  std::array<struct sigaction, std::size(kFatalSignals)> _previous{};
};

}  // namespace

void CrashReporter::Start(std::string_view applicationId) {
  _heading = fmt::format("{} {} on {}\n", applicationId, Application::Project().version,
                         Application::Device().operatingSystem);
  Global<SignalWatch>().Start(_heading);
}

void CrashReporter::EnableExceptionHandler() {
  if (std::exchange(_listening, true)) return;
  Log::OnMessage().Add([](const LogEntry& entry) {
    // Looked up for each message, so the listener does nothing when there is no reporter.
    if (CrashReporter* reporter = FindGlobal<CrashReporter>()) reporter->OnMessage(entry);
  });
}

void CrashReporter::OnMessage(const LogEntry& entry) {
  if (entry.level != LogLevel::Exception || _errors.size() == kMostErrors) return;
  const std::string line = fmt::format("{}: {}\n", entry.context, entry.message);
  // An error in an update comes back every frame.
  if (std::ranges::find(_errors, line) != _errors.end()) return;
  _errors.push_back(line);
  try {
    // Rewrites the whole file: the heading, then each different error in the order it first came.
    FileStore::Replace(kErrorFile, std::accumulate(_errors.begin(), _errors.end(), _heading));
    if (_debug) Log::Info("A report is in " + FileStore::PathOf(kErrorFile).string());
  } catch (const StorageError& error) {
    // A warning is turned away at the top of `OnMessage`, so a failed save cannot set off another.
    Log::Warning(error.what());
  }
}

}  // namespace engine
