#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/runtime/clock.h"

namespace app {

enum class HostKind { Substitute, None };

/// Which kinds of advert the substitute host has ready.
enum class AdvertMode { Rewarded, All, Off };

/// What the command line asks for.
struct Options {
  std::filesystem::path dataFolder;  ///< Empty for the user's own.
  std::string scene;                 ///< Empty for the loading scene.
  std::string language;              ///< Empty for the system's.
  bool staff = false;
  HostKind host = HostKind::Substitute;
  AdvertMode adverts = AdvertMode::Rewarded;

  /// Only the driver takes these.
  std::uint64_t seed = 1;
  engine::DateTime date = engine::VirtualClock::kDefaultDate;
};

enum class Program { Game, Driver };

/// Fills `options`. Gives an exit code instead when the program should end: after the help, the version or the usage.
std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options);

}  // namespace app
