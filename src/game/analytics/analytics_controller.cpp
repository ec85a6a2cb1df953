/*
 * Turns events of the floors and of the game flow into start and end reports. A floor spawn starts
 * a routine that sends the start once the agent has walked a little; a cleared floor, a won
 * building or a loss sends the end. Both ends read the figures in _input, which the start resets,
 * so these must be filled in between.
 */
#include "game/analytics/analytics_controller.h"

#include "game/level/agent/player_analytics.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/floors/building.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/utilities/scene_instance.h"
#include "services/analytics/analytics_center.h"
#include "services/analytics/common_events.h"
#include "services/analytics/hyper_casual_game_events.h"

namespace Ostrel {
namespace {

using namespace Corvana::Services::ExternalServices::Analytics;
using LevelDesign::kFloorsPerBuilding;

/// How far the agent must have walked for a level to count as started.
constexpr float kFirstStep = 0.1f;

}  // namespace

void Describe(engine::TypeBuilder<ANALYTICS_MENU>& type) {
  using enum ANALYTICS_MENU;
  // OpenMenu uses a page's value as an index into the registered names, so PAUSE, which is 3, has
  // to be the fourth entry here.
  type.Value("DEFAULT", DEFAULT)
      .Value("HOME", HOME)
      .Value("GAME", GAME)
      .Value("PAUSE", PAUSE)
      .Value("WIN", WIN)
      .Value("LOOSE", LOOSE)
      .Value("ELEVATOR", ELEVATOR);
}

void AnalyticsController::Describe(engine::TypeBuilder<AnalyticsController>& type) {
  type.Field("_currentBuildingId", &AnalyticsController::_currentBuildingId)
      .Field("_currentFloorId", &AnalyticsController::_currentFloorId)
      .Operation("OpenPauseUi", &AnalyticsController::OpenPauseUi)
      .Operation("OpenElevatorUi", &AnalyticsController::OpenElevatorUi);
}

engine::Ref<AnalyticsController> AnalyticsController::Instance() { return SceneInstance<AnalyticsController>::Get(); }

void AnalyticsController::InstantiateSingleton() {
  // A repeated call on the registered instance stops here and never reaches the message about a
  // duplicate.
  if (Instance() == this) return;
  SceneInstance<AnalyticsController>::Register(*this, "Instance of AnalyticController already exist !");
}

void AnalyticsController::Init() {
  AnalyticsCenter::Init();
  // Needs the stage controller that OnWake fetched, so Init must come after it.
  _stageController->AfterFloorSpawn.Add(this, [this] { StartRoutine(StartOnceWalking()); });
  GameFlow::Event::AfterLooseGame().Add(this, &AnalyticsController::SendLooseAnalytics);
  GameFlow::Event::BeforeWinGame().Add(this, &AnalyticsController::OnBuildingWon);
  _stageController->BeforeClearFloor.Add(this, &AnalyticsController::OnFloorCleared);
}

void AnalyticsController::SendStartAnalytics() {
  ResetAnalyticsCustomData();
  const int level = LevelDesign::LevelNumber(_currentBuildingId->Value, _currentFloorId->Value);
  HyperCasualGameEvents::StartGame("Classic", level, _playerSkin);
}

void AnalyticsController::SendWinAnalytics() {
  // Replaced before CustomParameters reads it, so a pattern set during the level does not go out
  // with a win.
  SetDeathPattern("");
  HyperCasualGameEvents::EndGame(COMPLETION_STATUS::COMPLETE, 0, "", 100, CustomParameters());
}

void AnalyticsController::SendLooseAnalytics() {
  HyperCasualGameEvents::EndGame(COMPLETION_STATUS::FAIL, 0, "fail", 0, CustomParameters());
}

void AnalyticsController::OpenMenu(ANALYTICS_MENU menu) {
  CommonEvents::OpenMenu(engine::TypeOf<ANALYTICS_MENU>().Enumerators()[static_cast<int>(menu)].name);
}

void AnalyticsController::OnWake() { _stageController = LevelDesign::StageController::Instance(); }

engine::Routine AnalyticsController::StartOnceWalking() {
  // Until the agent has handled the spawn too, its distance is that of the last floor.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  while (!_player || _player->DistanceTravelled() <= kFirstStep) co_await engine::NextFrame{};
  // Reached once the distance exceeds 0.1; exactly 0.1, or no player at all, keeps the routine
  // waiting.
  SendStartAnalytics();
}

// If a building had 5 floors, floors 1 to 4 would report here and floor 5 through OnBuildingWon,
// so no floor is reported as won twice.
void AnalyticsController::OnFloorCleared() {
  // The last floor ends with the building's win.
  if (_currentFloorId->Value < kFloorsPerBuilding) SendWinAnalytics();
}

void AnalyticsController::OnBuildingWon() {
  // Equipping a skin builds a new agent, whose own handler of the win then comes after this one.
  if (const auto figures = _player ? _player->GetComponent<PlayerAnalytics>() : nullptr) figures->FeedAnalytics();
  // Comes after FeedAnalytics because CustomParameters reads _input at the moment of sending.
  // Without a player the report still goes out, with the figures as they stand.
  SendWinAnalytics();
}

// Fields not named here fall back to zero or false, while the death pattern is given a string and
// so holds a value from the start of a level.
void AnalyticsController::ResetAnalyticsCustomData() { _input = {.deathPattern = ""}; }

// Builds a new map on each call. An absent death pattern keeps its key, with a default
// ParameterValue.
ParameterMap AnalyticsController::CustomParameters() const {
  return {{"Frustrating death", IsFrustratingDeath()},
          {"Total input count", InputCount()},
          {"Finger up count  ", FingerUpCount()},  // The reports know it with its two blanks.
          {"Finger down count", FingerDownCount()},
          {"Total hold duration", TotalHoldDuration()},
          {"Total unhold duration", TotalUnholdDuration()},
          {"Avg hold duration", AvgHoldDuration()},
          {"Avg unhold duration", AvgUnholdDuration()},
          {"Death pattern", DeathPattern() ? ParameterValue(*DeathPattern()) : ParameterValue()}};
}

}  // namespace Ostrel
