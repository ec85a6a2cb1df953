#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/scene/scene.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"
#include "game_fixtures.h"

namespace {

using namespace Ostrel;

void RunTheBusiestFloor(benchmark::State& state) {
  BusiestFloor game;
  MyGameController::Instance()->StartGame();
  game.Wait(1);
  const std::size_t before = AllocationCount();
  for (auto _ : state) game.RunFrame();
  state.counters["allocations"] = {static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations};
  state.counters["objects"] = engine::Scenes::ObjectCount();
}
BENCHMARK(RunTheBusiestFloor)->Unit(benchmark::kMillisecond);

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
