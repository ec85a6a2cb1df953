#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
  /// A start that is refused, or an error that ends the game, is told in a box on the desktop too, which waits to be
  /// closed. The desktop entry asks for it, as a game started from there has no terminal; a script never should.
  bool errorBox = false;
  HostKind host = HostKind::Substitute;
  AdvertMode adverts = AdvertMode::Rewarded;

  /// Only the driver takes these.
  std::uint64_t seed = 1;
  engine::DateTime date = engine::VirtualClock::kDefaultDate;

  /// The frames' lengths in seconds, drawn from the seed between the two, as a window's vary; both 0 for exact 60ths.
  double shortestFrame = 0;
  double longestFrame = 0;
};

enum class Program { Game, Driver };

/// Reads a range of frame lengths in milliseconds, such as "8-40", into `options`; false when it is not one.
bool ParseFrameRange(std::string_view text, Options& options);

/// Fills `options`. Gives an exit code instead when the program should end: after the help, the version or the usage.
std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options);

}  // namespace app
