/*
 * Turns the command line into `Options`. `ParseOptions` declares the shared options to CLI11, then
 * those of one program, and parses. Some values land straight in `options` during the parse, while
 * the data folder, host and adverts wait in local strings and are carried over once it has
 * succeeded. An exit code can therefore come with `options` partly filled, and the caller should
 * end rather than use them.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/base/text.h"
#include "engine/runtime/engine.h"
#include "engine/storage/file_store.h"

namespace app {
namespace {

constexpr int kUsageExitCode = 2;

// Passed to CLI11 as a function, so the project file is read only when the version is asked for.
// Looks in the first asset folder alone, and needs the list to hold at least one.
std::string Version() {
  const std::filesystem::path file = engine::InstalledAssetFolders().front() / "project.yaml";
  const auto text = engine::ReadFile(file);
  return text ? "Ostrel " + engine::ParseYaml(*text, file.string())["version"].AsText() : "Ostrel, without its assets";
}

}  // namespace

// Splits at the first dash and writes to `options` only once both halves have passed, so a refused
// range changes nothing. Equal bounds are accepted, as in "16-16".
bool ParseFrameRange(std::string_view text, Options& options) {
  constexpr double kShortest = 1, kLongest = 1000;
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  const auto shortest = engine::ParseNumber<double>(text.substr(0, dash));
  const auto longest = engine::ParseNumber<double>(text.substr(dash + 1));
  // Asks for the good order and negates it, rather than testing for bad values: a comparison with
  // NaN is false, so NaN is refused too.
  if (!shortest || !longest || !(*shortest >= kShortest && *shortest <= *longest && *longest <= kLongest)) {
    return false;
  }
  // Milliseconds become seconds: "8-40" gives 0.008 and 0.04.
  options.shortestFrame = *shortest / 1000;
  options.longestFrame = *longest / 1000;
  return true;
}

std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options) {
  CLI::App parser(program == Program::Game ? "Ostrel: hold to walk, and time your way past the guards."
                                           : "Runs Ostrel without a window: one command a line in, one JSON line out.");
  std::string dataFolder;
  std::string host = "substitute";
  std::string adverts = "rewarded";
  parser.set_version_flag("--version", Version);
  // Kept for its count after the parse, since the string alone cannot tell an option left out from
  // one given an empty name.
  const CLI::Option* dataFolderOption =
      parser.add_option("--data-dir", dataFolder, "Where progress is saved")->type_name("DIR");
  parser.add_option("--language", options.language, "Of the labels; the system's by default")
      ->check(CLI::IsMember({"en", "zh"}));
  parser.add_option("--adverts", adverts, "Which stand-in adverts are ready; rewarded by default")
      ->check(CLI::IsMember({"rewarded", "all", "off"}));
  parser.add_option("--host", host, "What plays the publisher's application; substitute by default")
      ->check(CLI::IsMember({"substitute", "none"}));
  parser.add_option("--scene", options.scene, "Start this scene instead of the game")->type_name("NAME");
  parser.add_flag("--staff", options.staff, "Run as a developer install, with the staff console");
  if (program == Program::Game) {
    parser.add_flag("--error-box", options.errorBox,
                    "Also tell a refused start or a fatal error in a box on the desktop, which waits to be closed");
  }

  // The game never declares these, so CLI11 refuses them there as unknown arguments.
  if (program == Program::Driver) {
    parser.add_option("--seed", options.seed, "Of every random draw");
    parser.add_option_function<std::string>(
        "--date",
        [&](const std::string& text) {
          const auto date = engine::ParseDateTime(text);
          if (!date) throw CLI::ValidationError("--date", "expected a date such as 2030-01-31T12:00:00");
          options.date = *date;
        },
        "Of the virtual wall clock, such as 2030-01-31T12:00:00");
    parser.add_option_function<std::string>(
        "--frame-ms",
        [&](const std::string& text) {
          if (!ParseFrameRange(text, options)) {
            throw CLI::ValidationError("--frame-ms", "expected two lengths from 1 to 1000, such as 8-40");
          }
        },
        "Frames of lengths drawn from the seed in this range, such as 8-40; exact 60ths of a second by default");
  }

  try {
    parser.parse(argc, argv);
    // An empty folder would silently mean the user's own, which a caller naming one never wants.
    if (dataFolderOption->count() > 0 && dataFolder.empty()) {
      throw CLI::ValidationError("--data-dir", "expected a folder, not an empty name");
    }
  } catch (const CLI::Success& request) {
    // Help and version arrive as exceptions of this kind. They must be caught before
    // `std::exception`, their base, or they would end as usage errors.
    return parser.exit(request);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n\n" << parser.help();
    return kUsageExitCode;
  }

  options.dataFolder = dataFolder;
  // `IsMember` has already refused other words, so the last branch here and below stands for the
  // default word alone.
  options.host = host == "none" ? HostKind::None : HostKind::Substitute;
  options.adverts = adverts == "all" ? AdvertMode::All : adverts == "off" ? AdvertMode::Off : AdvertMode::Rewarded;
  return std::nullopt;
}

}  // namespace app
