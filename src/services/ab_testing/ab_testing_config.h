#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace Corvana::VKT::ABTesting {

/// One A/B test. Its group positions count from 1, so that 0 can mean that none was chosen.
struct ABTestingConfig {
  struct Group {
    static void Describe(engine::TypeBuilder<Group>& type);

    /// "A" to "Z" for the positions from 0, and then "OTHER".
    static std::string GetGroupKey(int index);

    Group() = default;
    Group(int index, int weight) : groupName(GetGroupKey(index)), probability(weight) {}

    std::string groupName;
    int probability = 0;  ///< A weight: the chance is its share of the sum.
  };

  struct FinishedConfig {
    static void Describe(engine::TypeBuilder<FinishedConfig>& type);

    bool isABTestFinished = false;
    int indexKeepedGroup = 0;  ///< The group that everybody gets, unless they keep theirs.
    bool keepTheirGroups = false;
  };

  static void Describe(engine::TypeBuilder<ABTestingConfig>& type);

  std::string ABTestName;
  std::vector<Group> groups;
  bool forceGroupToOldUser = false;  ///< Whoever played before this launch is not drawn.
  int indexOldUserGroup = 0;
  FinishedConfig finishedConfig;
};

}  // namespace Corvana::VKT::ABTesting
