#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/global.h"

namespace engine {

struct LogEntry;

/// Leaves short reports of uncaught errors and fatal signals in the data folder. Nothing is sent anywhere.
class CrashReporter {
 public:
  /// The first few distinct errors of the last run that had any.
  static constexpr std::string_view kErrorFile = "crash-reports/errors.txt";
  /// The last fatal signal, with the calls that led to it.
  static constexpr std::string_view kSignalFile = "crash-reports/signal.txt";

  static CrashReporter& Instance() { return Global<CrashReporter>(); }

  /// Also logs where each report went.
  void SetDebugMode(bool debug) { _debug = debug; }
  /// Starts to watch for fatal signals. `applicationId` heads every report.
  void Start(std::string_view applicationId);
  /// Starts to watch for errors that reach the frame loop.
  void EnableExceptionHandler();

 private:
  void OnMessage(const LogEntry& entry);

  bool _debug = false;
  bool _listening = false;
  std::string _heading;
  std::vector<std::string> _errors;
};

}  // namespace engine
