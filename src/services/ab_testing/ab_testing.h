#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/runtime/ambit_singleton.h"
#include "services/ab_testing/ab_testing_config.h"

namespace Corvana::VKT::ABTesting {

/// Puts the player into one group of each test that the scene configures, for good.
class ABTesting final : public AmbitSingleton<ABTesting> {
 public:
  static void Describe(engine::TypeBuilder<ABTesting>& type);

  static std::string GetABDataCacheKey(const std::string& abTestName) { return "AB_GROUP_" + abTestName; }

  /// The stored group; empty when there is none.
  static std::string GetABGroupDataCache(const std::string& abTestName);

  /// Warns when there is no group.
  static void SetIronSourceSegment(const std::string& abTestName, const std::optional<std::string>& groupName);

  /// The player's group, drawn, stored and reported at the first call. Nothing means the feature's default.
  /// Throws when the test has no weight to draw from, or its old users' group does not exist.
  std::optional<std::string> GetGroup(const std::string& abTestName);

  /// Forces a group. A name that the test does not have forgets the stored group, and gives nothing.
  std::optional<ABTestingConfig::Group> SetMyGroup(const std::string& abTestName, const std::string& groupName);

  std::vector<ABTestingConfig> ABTestingConfigs;

 private:
  void OnStart() override;

  const ABTestingConfig* FindConfig(const std::string& abTestName) const;
};

}  // namespace Corvana::VKT::ABTesting
