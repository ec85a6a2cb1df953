/*
 * Finds the function for a command's name and cuts the command's text into checked arguments. A
 * command takes its words from Arguments from left to right, each call using up what it reads, and
 * then calls End to refuse leftovers. Wrong input is reported by throwing ArgumentError, while an
 * unknown name only gives a null command.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include "drive/drawing_commands.h"
#include "drive/driver.h"
#include "drive/game_commands.h"
#include "drive/registry_commands.h"
#include "drive/touch_commands.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"

namespace drive {
namespace {

using engine::ArgumentError;

// End comes before the wait, so "2 3" is refused before any time passes.
void Wait(Driver& driver, Arguments& arguments, engine::Node&) {
  const double seconds = arguments.Seconds();
  arguments.End();
  driver.Wait(seconds);
}

void Pause(Driver& driver, Arguments& arguments, engine::Node&) {
  const double seconds = arguments.Seconds();
  arguments.End();
  driver.Pause(seconds);
}

constexpr std::pair<std::string_view, Command> kCommands[] = {
    {"wait", Wait},
    {"pause", Pause},
    {"tap", TapCommand},
    {"drag", DragCommand},
    {"down", DownCommand},
    {"move", MoveCommand},
    {"up", UpCommand},
    {"back", BackCommand},
    {"ui", UiCommand},
    {"monkey", MonkeyCommand},
    {"get", GetMember},
    {"call", CallOperation},
    {"shot", Shot},
    {"draw", Draw},
    {"state", ReportState},
    {"play", PlayFloors},
    {"screen", ScreenCommand},
};

template <class Number>
Number ReadNumber(std::string_view word, double min, double max) {
  const std::optional<Number> number = engine::ParseNumber<Number>(word);
  // Written as a negation so that NaN, which fails every comparison, is refused too. Both bounds
  // are allowed.
  if (!number || !(*number >= min && *number <= max)) {
    throw ArgumentError(fmt::format("expected a number from {} to {}, found \"{}\"", min, max, word));
  }
  return *number;
}

constexpr double kLargestArgument = 1e9;

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(engine::Trim(text)) {}

// From "10  20" it returns "10" and leaves "20". With no blank left, substr takes the whole
// remainder.
std::string_view Arguments::Word() {
  if (IsEmpty()) throw ArgumentError("an argument is missing");
  const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
  _rest = engine::Trim(_rest.substr(word.size()));
  return word;
}

float Arguments::Number() { return ReadNumber<float>(Word(), -kLargestArgument, kLargestArgument); }
double Arguments::Seconds() { return ReadNumber<double>(Word(), 0, kLargestArgument); }
int Arguments::Count() { return ReadNumber<int>(Word(), 0, kLargestArgument); }
// Keeps the blanks between words and leaves nothing behind, so End passes afterwards.
std::string_view Arguments::Rest() { return std::exchange(_rest, {}); }

void Arguments::End() const {
  if (!IsEmpty()) throw ArgumentError(fmt::format("unexpected \"{}\"", _rest));
}

Command FindCommand(std::string_view name) {
  for (const auto& [commandName, command] : kCommands) {
    if (commandName == name) return command;
  }
  return nullptr;
}

}  // namespace drive
