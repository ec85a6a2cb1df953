#pragma once

#include <string_view>

#include "engine/reflect/node.h"

namespace drive {

class Driver;

/// The words after a command's name, taken one at a time. A missing or malformed one throws `ArgumentError`.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool IsEmpty() const { return _rest.empty(); }
  std::string_view Word();

  /// Any finite number.
  float Number();

  /// Not negative.
  double Seconds();
  int Count();

  /// All that is left.
  std::string_view Rest();

  /// Throws when a word is left. Commands call it before they act.
  void End() const;

 private:
  std::string_view _rest;
};

/// Does its work and adds its results to the map `answer`. An exception makes the answer an error.
using Command = void (*)(Driver& driver, Arguments& arguments, engine::Node& answer);

/// Null for an unknown name.
Command FindCommand(std::string_view name);

}  // namespace drive
