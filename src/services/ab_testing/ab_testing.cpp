/*
 * Assigns the player to a group of a named test and keeps the choice in the data cache, so that
 * later calls give the same answer. GetGroup lets a finished test decide first, then a stored
 * group, and only then picks one by the old-user rule or a weighted draw. A new pick is stored
 * before it is reported to analytics. SetMyGroup writes or removes the same cache entry, and
 * OnStart only logs settings that are incomplete.
 */
#include "services/ab_testing/ab_testing.h"

#include "framework/core/extensions/list_extension.h"
#include "framework/core/log/harbek_log.h"
#include "framework/data/store/data_cache.h"
#include "framework/data/store/user_data_infos.h"
#include "services/analytics/analytics_center.h"

namespace Corvana::VKT::ABTesting {
namespace {

namespace DataCache = Services::DevTools::Cache::DataCache;
using GroupName = std::optional<std::string>;

constexpr char kCheckProbabilities[] = "Check if the probabilities are well informed for AB test ";

void Store(const ABTestingConfig& config, const std::string& groupName) {
  DataCache::CacheValue(ABTesting::GetABDataCacheKey(config.ABTestName), groupName);
}

GroupName GroupOfFinished(const ABTestingConfig& config, const std::string& stored) {
  // A player who never had a group gets none here, as a finished test draws nobody.
  if (config.finishedConfig.keepTheirGroups) return stored.empty() ? GroupName() : stored;
  // A setting of 2 becomes index 1, the second group; the unset 0 becomes -1 and gives no group.
  const int index = config.finishedConfig.indexKeepedGroup - 1;
  if (index < 0) return std::nullopt;
  if (index >= std::ssize(config.groups)) {
    HarbekLog::LogWarning(fmt::format("Group index {} does not exist in AB testing {}", index, config.ABTestName));
    return std::nullopt;
  }
  // Replaces any group drawn earlier, so the cache agrees with the returned name.
  Store(config, config.groups[index].groupName);
  return config.groups[index].groupName;
}

GroupName GroupOfOldUser(const ABTestingConfig& config) {
  const int index = config.indexOldUserGroup - 1;
  if (index < 0) return std::nullopt;
  // Stricter than for a finished test: a position past the end throws, and GetGroup then stores
  // and reports nothing.
  if (index >= std::ssize(config.groups)) {
    throw engine::DataError(fmt::format("Group index {} does not exist in AB test {}", index, config.ABTestName));
  }
  return config.groups[index].groupName;
}

// Puts one lot in the list per unit of weight: A with 1 and B with 3 give four lots, so B has
// three chances in four. The list is as long as the sum of the weights.
std::string Draw(const ABTestingConfig& config) {
  std::vector<std::string> lots;
  for (const ABTestingConfig::Group& group : config.groups) {
    // Must come before the insert, where a negative count would turn into a huge unsigned one.
    if (group.probability < 0) throw std::out_of_range("a group has a negative weight in AB test " + config.ABTestName);
    lots.insert(lots.end(), group.probability, group.groupName);
  }
  // Also reached when there are groups but all their weights are 0.
  if (lots.empty()) throw engine::DataError("You need to add groups in your AB test : " + config.ABTestName);
  return Tools::Extensions::ListExtension::RandomElement(lots);
}

}  // namespace

void ABTesting::Describe(engine::TypeBuilder<ABTesting>& type) {
  type.Field("ABTestingConfigs", &ABTesting::ABTestingConfigs)
      .Operation("GetGroup", &ABTesting::GetGroup)
      .Operation("SetMyGroup", &ABTesting::SetMyGroup);
}

std::string ABTesting::GetABGroupDataCache(const std::string& abTestName) {
  return DataCache::GetValue(GetABDataCacheKey(abTestName), "").ToText().value_or("");
}

void ABTesting::SetIronSourceSegment(const std::string& abTestName, const GroupName& groupName) {
  if (!groupName) HarbekLog::LogWarning(HarbekLog::LogSource::ABTesting, kCheckProbabilities + abTestName);
}

GroupName ABTesting::GetGroup(const std::string& abTestName) {
  const ABTestingConfig* config = FindConfig(abTestName);
  if (!config) {
    HarbekLog::Log(HarbekLog::LogSource::ABTesting, "No AB test with name : " + abTestName);
    return std::nullopt;
  }

  const std::string stored = GetABGroupDataCache(abTestName);
  const bool isOldUser = !Services::MetaGame::UserDataInfos::UserDataInfos::Instance().IsFirstSession;
  // Comes before the stored group, so that the group kept at the end of a test overrides an
  // earlier draw.
  if (config->finishedConfig.isABTestFinished) return GroupOfFinished(*config, stored);
  if (!stored.empty()) {
    SetIronSourceSegment(abTestName, stored);
    return stored;
  }

  const GroupName group = isOldUser && config->forceGroupToOldUser ? GroupOfOldUser(*config) : Draw(*config);
  if (!group) {
    HarbekLog::Log(kCheckProbabilities + abTestName);
    return std::nullopt;
  }
  Store(*config, *group);
  Services::ExternalServices::Analytics::AnalyticsCenter::SendGamePlayEvent("ab " + abTestName + " " + *group, 1);
  SetIronSourceSegment(abTestName, group);
  return group;
}

std::optional<ABTestingConfig::Group> ABTesting::SetMyGroup(const std::string& abTestName,
                                                            const std::string& groupName) {
  const ABTestingConfig* config = FindConfig(abTestName);
  if (!config) return std::nullopt;
  for (const ABTestingConfig::Group& group : config->groups) {
    if (group.groupName != groupName) continue;
    Store(*config, groupName);
    return group;
  }
  // With the entry gone, the next GetGroup of a running test chooses again.
  DataCache::RemoveOne(GetABDataCacheKey(abTestName));
  return std::nullopt;
}

void ABTesting::OnStart() {
  for (const ABTestingConfig& config : ABTestingConfigs) {
    // With this setting GetGroup gives an old user without a stored group nothing.
    if (config.forceGroupToOldUser && config.indexOldUserGroup <= 0) {
      engine::Log::Error("[ABTesting] You need to select a group for the old users for AB test : " + config.ABTestName);
    }
    const ABTestingConfig::FinishedConfig& finished = config.finishedConfig;
    if (finished.isABTestFinished && !finished.keepTheirGroups && finished.indexKeepedGroup <= 0) {
      engine::Log::Error("[ABTesting] You need to select an option when AB Test is finished, for ab test : " +
                         config.ABTestName);
    }
  }
}

// The first of several tests with the same name wins. The pointer leads into ABTestingConfigs, so
// it is valid only until that vector changes.
const ABTestingConfig* ABTesting::FindConfig(const std::string& abTestName) const {
  for (const ABTestingConfig& config : ABTestingConfigs) {
    if (config.ABTestName == abTestName) return &config;
  }
  return nullptr;
}

}  // namespace Corvana::VKT::ABTesting
