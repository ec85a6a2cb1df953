/*
 * Turns an agent's entry into a volume into a call on the level's controllers: next floor, boss
 * announcement, win or loss. The floor and door triggers act once per object and only during a
 * run, while the win and loss triggers pass on each entry of an agent.
 */
#include "game/level/flow/run_triggers.h"

#include "engine/physics/collider.h"
#include "game/level/agent/agent_tag.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"

namespace Ostrel {
namespace {

/// An agent that was shot a step earlier passes no floor and meets no boss.
bool IsAgentOfARun(const engine::Collider& other) {
  return IsAgent(other) && GameFlow::Status() == GameFlowStatus::Game;
}

}  // namespace

void NextFloorTrigger::OnTriggerEnter(engine::Collider& other) {
  // The run test comes first, so an entry that fails it leaves the flag unset and a later one can
  // still fire.
  if (!IsAgentOfARun(other) || std::exchange(_triggered, true)) return;
  FloorTransitionController::Instance()->StartUpFloorTransition(false);
}

void DoorTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsAgentOfARun(other) || std::exchange(_triggered, true)) return;
  FloorTransitionController::Instance()->ShowBossAnnouncement();
}

void WinTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Info("trigg");
  if (IsAgent(other)) MyGameController::Instance()->WinGame();
}

void LooseTrigger::OnTriggerEnter(engine::Collider& other) {
  if (IsAgent(other)) MyGameController::Instance()->LooseGame();
}

}  // namespace Ostrel
