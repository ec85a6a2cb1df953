/*
 * Turns the start and end of a level into events and keeps the player's progress by mode.
 * `StartGame` notes the time, mode and level and counts the start as an attempt or a retry;
 * `EndGame` reads these back, the mode and level from the context that `AnalyticsCenter` shares,
 * and updates the progress. The counters are loaded from the data cache when they are constructed
 * and saved only by an `EndGame` that follows a start. "start game" and "end game" go to the whole
 * game-play route, the reduced events to that route without Amplitude.
 */
#include "services/analytics/hyper_casual_game_events.h"

#include "engine/base/global.h"
#include "engine/math/counting.h"
#include "framework/core/extensions/dictionnary_extensions.h"
#include "framework/core/runtime/game_timer.h"
#include "framework/data/store/data_cache.h"
#include "services/analytics/analytics_center.h"
#include "services/analytics/analytics_config_template.h"

namespace Corvana::Services::ExternalServices::Analytics::HyperCasualGameEvents {
namespace {

namespace DataCache = DevTools::Cache::DataCache;
namespace Dictionaries = Tools::Extensions::DictionnaryExtensions;
using Tools::Ambit::GameTimer::GetTime;
using Counts = engine::OrderedMap<std::string, int>;

constexpr char kNone[] = "NONE";
// Lower than level 0, so that level 0 still counts as new in a mode where nothing has been
// completed.
constexpr int kNothingCleared = -1;

struct Counters {
  Counters() {
    const auto record = DataCache::GetJSONObject(CACHE_KEY);
    if (!record) return;
    for (const auto& [member, counts] : Stored()) {
      const auto stored = record[member].As<Libs::JSON::JSONObject>();
      // A record that lacks one of the three members still loads; that member's counts just stay
      // empty.
      if (!stored) continue;
      for (const std::string& key : stored->Keys()) (*counts)[key] = stored[key].ToInt();
    }
  }

  void Save() {
    const auto record = Libs::JSON::JSONObject::Create();
    for (const auto& [member, counts] : Stored()) record->Add(member, Dictionaries::ConvertToJSON(*counts));
    DataCache::CacheJSONObject(CACHE_KEY, record);
  }

  // Loading and saving both walk this list, so a counter added here is covered by both. The
  // strings are the names in the stored record: changing one leaves its old counts unread.
  // `timeGameStarted` is not listed, so a start does not outlast the launch.
  std::array<std::pair<const char*, Counts*>, 3> Stored() {
    return {{{"numberOfRetries", &numberOfRetry},
             {"lastStageCleared", &lastStageCleared},
             {"numberOfAttempt", &numberOfAttempt}}};
  }

  /// Whether the player has yet to complete a level this high.
  bool IsNew(const std::string& mode, int level) {
    // A mode seen for the first time is entered with -1; a known one keeps its value. With 5
    // stored, level 5 gives false and level 6 gives true.
    return lastStageCleared.try_emplace(mode, kNothingCleared).first->second < level;
  }

  std::optional<float> timeGameStarted;
  Counts lastStageCleared;  ///< By mode.
  Counts numberOfAttempt;   ///< By mode: starts at new levels since the last one was completed.
  Counts numberOfRetry;     ///< By mode and level, run together: starts at a level that was not new.
};

/// These events repeat what "start game" and "end game" carry, for the providers that cannot look into parameters.
void SendReduced(const std::string& key, float value, ParameterMap parameters = {}) {
  // `parameters` is this function's own copy, so what the hub changes in it does not reach the
  // caller.
  AnalyticsCenter::SendEvent(key, AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE), value, parameters);
}

void SendWithCustom(const std::string& key, ParameterMap parameters, const ParameterMap& customParameters) {
  Dictionaries::Add(parameters, customParameters, false);
  AnalyticsCenter::SendGamePlayEvent(key, 1, std::move(parameters));
}

// Strips both ends and leaves the middle: "((rock(" becomes "rock", while "rock(a)" is unchanged.
// For text that is empty or all parentheses the first search gives `npos`, and adding 1 wraps it
// to 0, so everything is erased.
std::string TrimOpeningParentheses(std::string text) {
  text.erase(text.find_last_not_of('(') + 1);
  return text.erase(0, text.find_first_not_of('('));
}

}  // namespace

void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName,
               const ParameterMap& customParameters) {
  Counters& counters = engine::Global<Counters>();
  counters.timeGameStarted = GetTime();
  AnalyticsCenter::CurrentContext().lastLevelStarted = level;
  AnalyticsCenter::CurrentContext().lastModeNameStarted = modeName;

  const bool isNew = counters.IsNew(modeName, level);
  // Both entries are fetched, since "start game" reports both numbers, though only one of them is
  // counted up. They are in different maps, so adding the second cannot invalidate the reference
  // to the first.
  int& attempt = counters.numberOfAttempt[modeName];
  int& retry = counters.numberOfRetry[modeName + std::to_string(level)];
  // With level 5 as the highest completed, a start at level 6 raises the mode's attempts, and a
  // start at level 3 raises the retries of level 3 alone.
  int& starts = isNew ? attempt : retry;
  starts = engine::CountUp(starts);

  // Without a skin this event is left out, while "start game" still goes out with "NONE" as its
  // skin name.
  if (skinName) SendReduced(PLAY_SKIN, 1, {{"name", *skinName}});
  SendWithCustom(GAME_STARTED, {{"skin name", skinName.value_or(kNone)}, {"attempt", attempt}, {"retry", retry}},
                 customParameters);
}

void StartGame(const std::string& modeName, int level, const ParameterMap& customParameters) {
  StartGame(modeName, level, std::nullopt, customParameters);
}

void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem, int completionRate,
             const ParameterMap& customParameters) {
  Counters& counters = engine::Global<Counters>();
  const bool completed = status == COMPLETION_STATUS::COMPLETE;
  const float elapsed = counters.timeGameStarted ? GetTime() - *counters.timeGameStarted : 0;
  SendWithCustom(GAME_ENDED,
                 {{"score", score},
                  {"status", completed ? "COMPLETE" : "FAIL"},
                  {"death item", deathItem ? TrimOpeningParentheses(*deathItem) : kNone},
                  {"completion", completionRate},
                  {"time", elapsed}},
                 customParameters);
  SendReduced(GAME_SCORE, 1, {{"score", score}});
  if (!counters.timeGameStarted) return;

  const std::string mode = AnalyticsCenter::CurrentContext().lastModeNameStarted;
  const int level = AnalyticsCenter::CurrentContext().lastLevelStarted;
  // Must be asked before `lastStageCleared` is raised below, after which this same level would no
  // longer be new.
  if (counters.IsNew(mode, level)) {
    // Sent before the reset below, so it carries the starts that the level took. If level 6 is
    // completed at 3 attempts, the event has 3, the highest level becomes 6 and the attempts
    // return to 0. After a failure both stay, and the next start adds to the 3.
    SendReduced(GAME_ATTEMPT, static_cast<float>(counters.numberOfAttempt[mode]));
    if (completed) {
      SendReduced(GAME_REACHED, 1);
      AnalyticsCenter::SetUserProperty(GAME_REACHED, level);
      counters.lastStageCleared[mode] = level;
      counters.numberOfAttempt[mode] = 0;
    }
  } else {
    SendReduced(GAME_RETRY, 1);
  }
  // Both branches end here, so the retries that `StartGame` counted are stored as well.
  counters.Save();
  SendReduced(GAME_TIME, elapsed);
}

void EndGameSuccess(float score, const ParameterMap& customParameters) {
  EndGame(COMPLETION_STATUS::COMPLETE, score, std::nullopt, 100, customParameters);
}

// A failure has no score of its own: -1 goes out as the score in both "end game" and "game score".
void EndGameFailed(const std::optional<std::string>& deathItem, int completionRate,
                   const ParameterMap& customParameters) {
  EndGame(COMPLETION_STATUS::FAIL, -1, deathItem, completionRate, customParameters);
}

}  // namespace Corvana::Services::ExternalServices::Analytics::HyperCasualGameEvents
