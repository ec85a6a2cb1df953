/*
 * Carries events of the game flow, the floors and the pages over to the agent's components. A
 * run's start unlocks the path and the shooter, and its end locks both; leaving play also takes
 * the agent out of play. A new floor revives it and sets it on the first path. Death goes the
 * other way, from the agent to the game controller, as a lost game.
 */
#include "game/level/agent/perso_game_flow.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/level/agent/perso_input.h"
#include "game/level/agent/player_aim_display.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/agent/player_shooter.h"
#include "game/level/characters/guy.h"
#include "game/level/floors/room_pattern.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/pages/page_flow_controller.h"

namespace Ostrel {

void PersoGameFlow::Describe(engine::TypeBuilder<PersoGameFlow>& type) { type.Field("_reach", &PersoGameFlow::_reach); }

void PersoGameFlow::OnWake() {
  _persoInput = GetComponent<PersoInput>();
  _guy = GetComponent<Guy>();
  _playerShooter = GetComponent<PlayerShooter>();
  _playerPathController = GetComponent<PlayerPathController>();
  _playerPathFollower = GetComponent<PlayerPathFollower>();
  _playerAimDisplay = GetComponent<PlayerAimDisplay>();
  _gameController = MyGameController::Instance();
  _stageController = LevelDesign::StageController::Instance();

  GameFlow::Event::OnStartGame().Add(this, &PersoGameFlow::OnStartGame);
  GameFlow::Event::BeforeGoHome().Add(this, &PersoGameFlow::OnEndGame);
  GameFlow::Event::BeforeGoHome().Add(this, &PersoGameFlow::InitForStage);
  GameFlow::Event::OnWinGame().Add(this, &PersoGameFlow::OnEndGame);
  GameFlow::Event::OnWinGame().Add(this, &PersoGameFlow::LeavePlay);
  GameFlow::Event::OnLooseGame().Add(this, &PersoGameFlow::OnEndGame);
  _stageController->AfterFloorSpawn.Add(this, &PersoGameFlow::AfterFloorSpawn);
  _stageController->OnStartHackingPhase.Add(this, &PersoGameFlow::StartHackingPhase);
  _stageController->OnStopHackingPhase.Add(this, &PersoGameFlow::StopHackingPhase);
  UI::PageFlowController::Instance()->OnDispElevator.Add(this, &PersoGameFlow::LeavePlay);
  UI::PageFlowController::Instance()->OnDispHome.Add(this, &PersoGameFlow::LeavePlay);
  // An agent can wake in the middle of a run, after the start event has passed, so the flag comes
  // from the current status.
  _guy->SetOutOfPlay(GameFlow::Status() != GameFlowStatus::Game);
}

void PersoGameFlow::OnStart() {
  _guy->OnDead.Add(this, &PersoGameFlow::OnDead);
  InitForStage();
}

void PersoGameFlow::OnStartGame() {
  _guy->SetOutOfPlay(false);
  // Drops a hold left from before; if there was one, PersoInput raises OnRelease.
  _persoInput->SetIsHolding(false);
  _playerPathController->Unlock();
  _playerShooter->Unlock();
  if (_reach) _reach->SetActive(true);
}

void PersoGameFlow::OnEndGame() {
  _playerPathController->Lock();
  StandDown();
}

void PersoGameFlow::LeavePlay() {
  _guy->SetOutOfPlay(true);
  StandDown();
}

// A win calls this twice, through OnEndGame and LeavePlay, so each step here must bear repeating.
void PersoGameFlow::StandDown() {
  _playerShooter->Lock();
  // Also returns the time scale to 1, in case the run stops while an aim has slowed it.
  _playerAimDisplay->Init();
  if (_reach) _reach->SetActive(false);
}

void PersoGameFlow::InitForStage() {
  _guy->SetLifeCount(1);
  _playerShooter->Init();
  GetTransform().SetPosition({});
}

void PersoGameFlow::AfterFloorSpawn() {
  _guy->SetIsDead(false);
  _playerPathFollower->Reset();
  // The path comes from the floor's pattern 0, so this has to wait until the floor has spawned.
  _playerPathFollower->SetCurrentPath(_stageController->GetPattern(0)->GetStartPath());
}

// Locks only the path; the shooter keeps whatever state it had.
void PersoGameFlow::StartHackingPhase() { _playerPathController->Lock(); }

void PersoGameFlow::StopHackingPhase() { _playerPathController->Unlock(); }

void PersoGameFlow::OnDead(engine::Vec3) { _gameController->LooseGame(); }

}  // namespace Ostrel
