#pragma once

#include <cstdlib>
#include <string_view>

/// Whether the environment asks for the long form of the fault tests, with `OSTREL_FAULTS=long`.
inline bool IsLongForm() {
  const char* form = std::getenv("OSTREL_FAULTS");
  return form && std::string_view(form) == "long";
}

/// How often to do something in the form that runs.
inline int Extent(int shortForm, int longForm) { return IsLongForm() ? longForm : shortForm; }
