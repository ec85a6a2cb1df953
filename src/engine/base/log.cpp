/*
 * Prints log entries to standard error and hands them to listeners, with Write as the one path for
 * both. The state belongs to the running engine; Write only looks it up and never makes it, so an
 * entry written without an engine is still printed.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <thread>

#include "engine/base/errors.h"
#include "engine/base/global.h"

namespace engine {
namespace {

struct LogState {
  LogLevel printedLevel = LogLevel::Info;
  /// The engine's: it makes this first, as it starts.
  std::thread::id mainThread = std::this_thread::get_id();
  Event<const LogEntry&> onMessage;
  // Atomic because exceptions are counted on whichever thread reports them, before Write turns
  // other threads away.
  std::atomic<int> exceptionCount = 0;
  bool notifying = false;
};

void Print(LogLevel level, std::string_view message, std::string_view context) {
  // Indexed by level, so the order must stay that of LogLevel.
  constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  const std::string line =
      fmt::format("{}{}{}{}\n", kPrefixes[static_cast<int>(level)], context, context.empty() ? "" : ": ", message);
  // One call for the whole line keeps the lines of several threads from mixing.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
  LogState* state = FindGlobal<LogState>();
  if (!state || level >= state->printedLevel) Print(level, message, context);
  if (!state) return;

  if (level == LogLevel::Exception) ++state->exceptionCount;
  // The flag stops a listener that logs from being called again for its own entry, without end.
  if (std::this_thread::get_id() != state->mainThread || state->notifying) return;
  state->notifying = true;
  // If a listener throws, RunGuarded logs it through a nested Write, which counts it but, as the
  // flag is still set, tells no listener. The flag is then cleared as usual.
  RunGuarded({}, [&] { state->onMessage.Raise({level, std::string(message), std::string(context)}); });
  state->notifying = false;
}

void Log::SetPrintedLevel(LogLevel level) { Global<LogState>().printedLevel = level; }

void Log::Exception(const std::exception_ptr& error, std::string_view context) {
  Write(LogLevel::Exception, MessageOf(error), context);
}

int Log::ExceptionCount() { return Global<LogState>().exceptionCount; }

Event<const LogEntry&>& Log::OnMessage() { return Global<LogState>().onMessage; }

void detail::LogCurrentException(const RefBase& owner) {
  Log::Exception(std::current_exception(), owner ? owner.GetObject()->Path() : std::string());
}

}  // namespace engine
