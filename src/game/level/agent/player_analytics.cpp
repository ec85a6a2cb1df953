/*
 * Splits a run into stretches of holding and not holding with one timer, which a hold, a release
 * or a reset sets back to zero. A hold start closes an unhold stretch and a release closes a hold
 * stretch, each adding to its own total and count. ResetData clears the figures on BeforeStartGame
 * and after each floor spawn. FeedAnalytics sends them on a win or a loss, and the loss flag has
 * to be set on BeforeLooseGame to be part of that. A separate routine keeps track of the room
 * below.
 */
#include "game/level/agent/player_analytics.h"

#include <utility>

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/analytics/analytics_controller.h"
#include "game/level/agent/perso_input.h"
#include "game/level/floors/room_pattern.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/utilities/enumerator_static_waiting.h"

namespace Ostrel {

namespace {

constexpr float kFrustratingStillness = 1.8f;
constexpr float kProbeLength = 5.0f;

// Gives 0 when nothing was counted, where 0 / 0 would send NaN to analytics.
float Average(float total, int count) { return count > 0 ? total / static_cast<float>(count) : 0.0f; }

}  // namespace

void PlayerAnalytics::Describe(engine::TypeBuilder<PlayerAnalytics>& type) {
  type.Field("_floorMask", &PlayerAnalytics::_floorMask);
}

void PlayerAnalytics::OnWake() {
  _persoInput = GetComponent<PersoInput>();
  _stageController = LevelDesign::StageController::Instance();
  _analytics = AnalyticsController::Instance();

  GameFlow::Event::BeforeWinGame().Add(this, &PlayerAnalytics::FeedAnalytics);
  GameFlow::Event::BeforeStartGame().Add(this, &PlayerAnalytics::ResetData);
  GameFlow::Event::BeforeLooseGame().Add(this, &PlayerAnalytics::BeforeLoseGame);
  GameFlow::Event::OnLooseGame().Add(this, &PlayerAnalytics::FeedAnalytics);
  _stageController->AfterFloorSpawn.Add(this, &PlayerAnalytics::ResetData);
  _persoInput->OnStartHold.Add(this, &PlayerAnalytics::OnStartHold);
  _persoInput->OnRelease.Add(this, &PlayerAnalytics::OnRelease);
}

void PlayerAnalytics::OnUpdate() { _timer += engine::Time::Delta(); }

void PlayerAnalytics::OnStartHold() {
  // Reads and zeroes the timer in one step, so no time is counted twice. A hold at 2 s and a
  // release at 5 s add 2 to the unhold total and 3 to the hold total.
  _totalUnholdDuration += std::exchange(_timer, 0.0f);
  ++_inputCount;
  ++_fingerDownCount;
}

void PlayerAnalytics::OnRelease() {
  _totalHoldDuration += std::exchange(_timer, 0.0f);
  ++_inputCount;
  ++_fingerUpCount;
}

void PlayerAnalytics::BeforeLoseGame() {
  // While not holding, the timer runs from the last release or reset, so it is the time spent
  // still.
  if (!_persoInput->IsHolding() && _timer > kFrustratingStillness) _isFrustratingDeath = true;
}

void PlayerAnalytics::ResetData() {
  // The pattern name is left alone, since it belongs to the probe and not to the figures.
  _timer = _totalHoldDuration = _totalUnholdDuration = 0.0f;
  _inputCount = _fingerDownCount = _fingerUpCount = 0;
  _isFrustratingDeath = false;
}

void PlayerAnalytics::FeedAnalytics() {
  if (!_analytics) return;
  _analytics->SetIsFrustratingDeath(_isFrustratingDeath);
  _analytics->SetInputCount(_inputCount);
  _analytics->SetFingerDownCount(_fingerDownCount);
  _analytics->SetFingerUpCount(_fingerUpCount);
  _analytics->SetTotalHoldDuration(_totalHoldDuration);
  _analytics->SetTotalUnholdDuration(_totalUnholdDuration);
  // Each total is divided by the count of the event that closes its stretches: holds of 1 s and 3
  // s with two releases average 2 s.
  _analytics->SetAvgHoldDuration(Average(_totalHoldDuration, _fingerUpCount));
  _analytics->SetAvgUnholdDuration(Average(_totalUnholdDuration, _fingerDownCount));
  _analytics->SetDeathPattern(_currentPatternName);
}

engine::Routine PlayerAnalytics::CheckPattern() {
  for (;;) {
    // Waiting comes first, so that the continue below also passes through it and the loop cannot
    // spin without yielding.
    co_await Glisk::EnumeratorStaticWaiting::WaitFor500;
    // Starts above the agent's position, so that a floor level with it still lies in the ray's
    // way.
    const auto hit =
        engine::Physics::Raycast(GetTransform().Position() + engine::kUp, -engine::kUp, kProbeLength, _floorMask);
    if (!hit) continue;
    if (const auto room = hit->collider->GetComponentInParent<LevelDesign::RoomPattern>())
      _currentPatternName = room->Name();
  }
}

}  // namespace Ostrel
