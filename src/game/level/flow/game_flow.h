#pragma once

#include "engine/base/event.h"
#include "engine/reflect/type.h"

/// Where the run stands. `Loose` is a lost run.
enum class GameFlowStatus { Empty, Home, Game, Loose, Win };

void Describe(engine::TypeBuilder<GameFlowStatus>& type);

namespace Ostrel::GameFlow {

/// `Empty` until the first `GoHome`.
GameFlowStatus Status();

/// Raises nothing: this is how a floor that ends in the elevator returns to `Home`.
void SetStatus(GameFlowStatus status);

/// The announcements of the run's transitions. The status changes between a transition's Before and On events.
namespace Event {

engine::Event<>& BeforeStartGame();
engine::Event<>& OnStartGame();
engine::Event<>& AfterStartGame();
engine::Event<>& BeforeLooseGame();
engine::Event<>& OnLooseGame();
engine::Event<>& AfterLooseGame();
engine::Event<>& BeforeWinGame();
engine::Event<>& OnWinGame();
engine::Event<>& AfterWinGame();
engine::Event<>& BeforeGoHome();
engine::Event<>& OnGoHome();
engine::Event<>& AfterGoHome();

/// The transitions test nothing. Ask `MyGameController`, which drops those that do not fit the status.
void StartGame();
void LooseGame();
void WinGame();
void GoHome();

/// A loss and a return home at once, without their Before and After events.
void RestGame();

}  // namespace Event
}  // namespace Ostrel::GameFlow
