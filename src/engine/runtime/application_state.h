/*
 * Keeps the project, the identifier and the run's flags and rates together.
 */
#pragma once

#include "engine/runtime/application.h"

namespace engine {

/// The state behind `Application`.
struct ApplicationState {
  ProjectSettings project;
  // Empty until it is first asked for.
  std::string deviceIdentifier;
  bool quitRequested = false;
  bool quitting = false;
  bool focused = true;
  int targetFrameRate = 60;
  int vSyncCount = 0;
};

}  // namespace engine
