#pragma once

#include <string>
#include <string_view>

/// How a run of one of the built programs went.
struct ProgramRun {
  int exitCode = -1;
  std::string output;
  std::string errors;
};

/// Runs "ostrel" or "ostrel-drive", without a display, and waits for its end. `arguments` is shell text.
ProgramRun RunProgram(std::string_view name, std::string_view arguments, std::string_view input = {});
