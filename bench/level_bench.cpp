#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "drive/controls.h"
#include "drive/touch.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/pages/page_flow_controller.h"
#include "game_fixtures.h"

namespace {

using namespace Ostrel;

void RunTheBusiestFloor(benchmark::State& state) {
  BusiestFloor game;
  MyGameController::Instance()->StartGame();
  game.Wait(1);
  const std::size_t before = AllocationCount();
  double onTheFloor = 0;
  for (auto _ : state) {
    game.RunFrame();
    onTheFloor += GameFlow::Status() == GameFlowStatus::Game ? 1 : 0;
  }
  state.counters["allocations"] = {static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations};
  // A frame of the home page is cheaper: the share of frames that the run was still going.
  state.counters["playing"] = {onTheFloor, benchmark::Counter::kAvgIterations};
  state.counters["objects"] = engine::Scenes::ObjectCount();
}
BENCHMARK(RunTheBusiestFloor)->Unit(benchmark::kMillisecond);

/// The agent walks without stopping, so frames of aiming, slow motion, shots and falls are measured too. A run that
/// ends, lost or passed, is started again, and a hacking phase answered, outside the measure.
void FightOnTheBusiestFloor(benchmark::State& state) {
  BusiestFloor game;
  double runs = 0;
  double slowed = 0;
  double allocations = 0;
  for (auto _ : state) {
    if (UI::PageFlowController::Instance()->Status() != UI::HUD_STATUS::GAME) {
      state.PauseTiming();
      drive::Up(game);
      const auto home = [] { return UI::PageFlowController::Instance()->Status() == UI::HUD_STATUS::HOME; };
      if (!game.WaitUntil([&] { return home() || drive::TapControl(game, "/Continue"); }, 30) ||
          !game.WaitUntil(home, 30)) {
        GameFlow::Event::GoHome();
      }
      MyGameController::Instance()->StartGame();
      game.Wait(1);
      drive::Down(game, {270, 720});
      ++runs;
      state.ResumeTiming();
    }
    if (state.iterations() % 30 == 0) {
      // A hacking phase waits for a choice: the first door, as a hurried player would.
      state.PauseTiming();
      if (drive::TapControl(game, "HackButton(Clone)")) drive::Down(game, {270, 720});
      state.ResumeTiming();
    }
    const std::size_t before = AllocationCount();
    game.RunFrame();
    allocations += static_cast<double>(AllocationCount() - before);
    slowed += engine::Time::Scale() < 1 ? 1 : 0;
  }
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  state.counters["runs"] = runs;
  state.counters["slowed"] = {slowed, benchmark::Counter::kAvgIterations};
}
BENCHMARK(FightOnTheBusiestFloor)->Unit(benchmark::kMillisecond);

/// With the frame in which the old floor goes, and the new one starts and gets its props.
void SpawnTheBusiestFloor(benchmark::State& state) {
  BusiestFloor game;
  for (auto _ : state) {
    GameFlow::Event::GoHome();
    game.RunFrame();
  }
}
BENCHMARK(SpawnTheBusiestFloor)->Unit(benchmark::kMillisecond);

}  // namespace
