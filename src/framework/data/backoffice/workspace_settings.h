#pragma once

#include <cstdint>

#include "engine/reflect/type.h"

namespace Corvana::Services::Nimbrel {

/// Which back office the project talks to.
class WorkspaceSettings {
 public:
  /// The names are stored: the cache puts them in front of its keys.
  enum class ENVIRONMENT : std::int32_t {
    PRODUCTION,
    LOCAL,  ///< A server on a developer's machine.
  };

  /// The game always talks to production, whatever the settings say.
  static ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }
};

void Describe(engine::TypeBuilder<WorkspaceSettings::ENVIRONMENT>& type);

}  // namespace Corvana::Services::Nimbrel
