#pragma once

#include <optional>
#include <string>

#include "services/analytics/parameter_map.h"

namespace Corvana::Services::ExternalServices::Analytics {

enum class COMPLETION_STATUS { FAIL, COMPLETE };

/// Reports the start and the end of a level, with counts of attempts and retries that outlast the launch.
/// A custom parameter never replaces one of the event's own.
namespace HyperCasualGameEvents {

inline constexpr char CACHE_KEY[] = "HC_GAME_EVENTS_CACHEKEY";
inline constexpr char PLAY_SKIN[] = "play skin";
inline constexpr char GAME_STARTED[] = "start game";
inline constexpr char GAME_ENDED[] = "end game";
inline constexpr char GAME_ATTEMPT[] = "game attempt";
inline constexpr char GAME_REACHED[] = "game reached";
inline constexpr char GAME_RETRY[] = "game retry";
inline constexpr char GAME_SCORE[] = "game score";
inline constexpr char GAME_TIME[] = "game time";

void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName,
               const ParameterMap& customParameters = {});
void StartGame(const std::string& modeName, int level, const ParameterMap& customParameters = {});

/// Ends the level of the last start. Before any start there is no level to count or to time, so only "end game" and
/// "game score" are sent.
void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem, int completionRate,
             const ParameterMap& customParameters = {});
void EndGameSuccess(float score, const ParameterMap& customParameters = {});
void EndGameFailed(const std::optional<std::string>& deathItem, int completionRate,
                   const ParameterMap& customParameters = {});

}  // namespace HyperCasualGameEvents

}  // namespace Corvana::Services::ExternalServices::Analytics
