#include "framework/data/backoffice/workspace_settings.h"

#include "engine/reflect/type_builder.h"

namespace Corvana::Services::Nimbrel {

void Describe(engine::TypeBuilder<WorkspaceSettings::ENVIRONMENT>& type) {
  using enum WorkspaceSettings::ENVIRONMENT;
  type.Value("PRODUCTION", PRODUCTION).Value("LOCAL", LOCAL);
}

}  // namespace Corvana::Services::Nimbrel
