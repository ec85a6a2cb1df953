#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string context;  ///< For a caught exception, the path of the object whose callback threw it.
};

/// The engine's log, written to standard error. Any thread may write; build texts with `fmt::format`.
namespace Log {

void Write(LogLevel level, std::string_view message, std::string_view context = {});
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

/// Reports an exception that nobody handled.
void Exception(const std::exception_ptr& error, std::string_view context = {});

/// Entries of a lesser level still reach the listeners, but not standard error. The engine sets it as it starts; with
/// no engine running, every entry is printed.
void SetPrintedLevel(LogLevel level);

/// How many exceptions have been reported since the engine started.
int ExceptionCount();

/// Raised for each entry written on the main thread, except those written by its own handlers.
Event<const LogEntry&>& OnMessage();

}  // namespace Log

namespace detail {
void LogCurrentException(const RefBase& owner);
}

/// Runs `action`; an exception is logged, with the path of `owner`, and goes no further.
template <class Action>
void RunGuarded(const RefBase& owner, Action&& action) {
  try {
    action();
  } catch (...) {
    detail::LogCurrentException(owner);
  }
}

}  // namespace engine
