/*
 * Lists the fields of a test's settings, its groups and its finished state for the type builder,
 * and derives a group's default name from its position.
 */
#include "services/ab_testing/ab_testing_config.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace Corvana::VKT::ABTesting {

void ABTestingConfig::Group::Describe(engine::TypeBuilder<Group>& type) {
  type.Field("groupName", &Group::groupName).Field("probability", &Group::probability);
}

std::string ABTestingConfig::Group::GetGroupKey(int index) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Index 2 gives "C", and 26, just past the last letter, gives "OTHER". The clamp makes a
  // negative index give "A"; unclamped, it would become a huge unsigned position, for which substr
  // throws.
  return index < std::ssize(kLetters) ? std::string(kLetters.substr(std::max(index, 0), 1)) : "OTHER";
}

void ABTestingConfig::FinishedConfig::Describe(engine::TypeBuilder<FinishedConfig>& type) {
  type.Field("isABTestFinished", &FinishedConfig::isABTestFinished)
      .Field("indexKeepedGroup", &FinishedConfig::indexKeepedGroup)
      .Field("keepTheirGroups", &FinishedConfig::keepTheirGroups);
}

void ABTestingConfig::Describe(engine::TypeBuilder<ABTestingConfig>& type) {
  type.Field("ABTestName", &ABTestingConfig::ABTestName)
      .Field("groups", &ABTestingConfig::groups)
      .Field("forceGroupToOldUser", &ABTestingConfig::forceGroupToOldUser)
      .Field("indexOldUserGroup", &ABTestingConfig::indexOldUserGroup)
      .Field("finishedConfig", &ABTestingConfig::finishedConfig);
}

}  // namespace Corvana::VKT::ABTesting
