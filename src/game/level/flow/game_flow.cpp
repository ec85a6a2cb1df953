/*
 * Holds the one shared run status together with the events that announce its changes. Starting,
 * winning and going home run through one helper, while a loss spells out the same order to fit its
 * ad and screen calls in between. A reset passes through a loss to home in a single call.
 */
#include "game/level/flow/game_flow.h"

#include "engine/base/global.h"
#include "engine/reflect/type_builder.h"
#include "game/progression/screens/native_ad_manger.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_state.h"

void Describe(engine::TypeBuilder<GameFlowStatus>& type) {
  using enum GameFlowStatus;
  type.Value("Empty", Empty).Value("Home", Home).Value("Game", Game).Value("Loose", Loose).Value("Win", Win);
}

namespace Ostrel::GameFlow {
namespace {

struct Transition {
  engine::Event<> before;
  engine::Event<> on;
  engine::Event<> after;
};

struct Flow {
  GameFlowStatus status = GameFlowStatus::Empty;
  Transition start;
  Transition loose;
  Transition win;
  Transition home;
};

Flow& State() { return engine::Global<Flow>(); }

// Handlers of the Before event still read the old status, those of On and After the new one.
// `MissionController::BeforeGoHome` depends on this to tell whether the run was won.
void Announce(const Transition& transition, GameFlowStatus status) {
  transition.before.Raise();
  SetStatus(status);
  transition.on.Raise();
  transition.after.Raise();
}

}  // namespace

GameFlowStatus Status() { return State().status; }
void SetStatus(GameFlowStatus status) { State().status = status; }

namespace Event {

engine::Event<>& BeforeStartGame() { return State().start.before; }
engine::Event<>& OnStartGame() { return State().start.on; }
engine::Event<>& AfterStartGame() { return State().start.after; }
engine::Event<>& BeforeLooseGame() { return State().loose.before; }
engine::Event<>& OnLooseGame() { return State().loose.on; }
engine::Event<>& AfterLooseGame() { return State().loose.after; }
engine::Event<>& BeforeWinGame() { return State().win.before; }
engine::Event<>& OnWinGame() { return State().win.on; }
engine::Event<>& AfterWinGame() { return State().win.after; }
engine::Event<>& BeforeGoHome() { return State().home.before; }
engine::Event<>& OnGoHome() { return State().home.on; }
engine::Event<>& AfterGoHome() { return State().home.after; }

void StartGame() { Announce(State().start, GameFlowStatus::Game); }
void WinGame() { Announce(State().win, GameFlowStatus::Win); }
void GoHome() { Announce(State().home, GameFlowStatus::Home); }

// The status is already `Loose` when the ad and the fail call run, and both come ahead of the
// `OnLooseGame` handlers. No ad opens during the tutorial.
void LooseGame() {
  BeforeLooseGame().Raise();
  SetStatus(GameFlowStatus::Loose);
  if (IsTutorialOver()) NativeAdManger::Instance()->OpenNativeAd();
  UIManager::Instance()->LevelFailStat();
  OnLooseGame().Raise();
  AfterLooseGame().Raise();
}

// Each event is raised under its own status, so loss handlers read `Loose` and home handlers
// `Home`. Neither the ad nor the fail call is made.
void RestGame() {
  SetStatus(GameFlowStatus::Loose);
  OnLooseGame().Raise();
  SetStatus(GameFlowStatus::Home);
  OnGoHome().Raise();
}

}  // namespace Event
}  // namespace Ostrel::GameFlow
