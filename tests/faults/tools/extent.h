#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whether the environment asks for the long form of the fault tests, with `OSTREL_FAULTS=long`. A misspelt form is
/// refused, so that a short run is never taken for a long one.
inline bool IsLongForm() {
  const char* form = std::getenv("OSTREL_FAULTS");
  if (!form || std::string_view(form).empty() || std::string_view(form) == "short") return false;
  if (std::string_view(form) == "long") return true;
  throw std::invalid_argument("OSTREL_FAULTS is \"" + std::string(form) + "\": it can be \"long\" or \"short\"");
}

/// How often to do something in the form that runs.
inline int Extent(int shortForm, int longForm) { return IsLongForm() ? longForm : shortForm; }
