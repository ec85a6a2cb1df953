#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "drive/driver.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"
#include "game/progression/tutorial/guide_state.h"

namespace {

using namespace Ostrel;
using engine::Resources;
using LevelDesign::RoomPattern;

/// The real game at home, before a floor of the three rooms that hold the most objects: the most a generated one has.
class BusiestFloor : public drive::Driver {
 public:
  BusiestFloor() : Driver({}, [](engine::EngineSetup& setup) { setup.printedLogLevel = engine::LogLevel::Warning; }) {
    LevelDesign::Rooms rooms;
    for (const char* folder : {"rooms/relaxed", "rooms/tense", "rooms/hacking"}) {
      for (const std::string& path : Resources::List(folder)) rooms.push_back(Resources::Load<RoomPattern>(path));
    }
    std::ranges::stable_sort(rooms, std::greater(), [](const engine::Ref<RoomPattern>& room) {
      return room->GetComponentsInChildren<engine::Transform>().size();
    });

    auto& plan = Resources::Load<LevelDesign::Building>("buildings/first")->floors[0].rooms;
    plan = {plan.front(), rooms[0], rooms[1], rooms[2], plan.back()};
    SaveGuideState(GUIDE_STATE::END);
    Wait(10);
  }
};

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
