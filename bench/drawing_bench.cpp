#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench_engine.h"
#include "drawn_frames.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "framework/data/store/data_cache.h"
#include "game/level/flow/my_game_controller.h"
#include "game_fixtures.h"
#include "services/ab_testing/ab_testing.h"

namespace {

using namespace engine;

/// A floor of rooms full of desks, some 2,000 primitives in all, under the game's camera.
constexpr const char* kFloor = R"(
children:
  Camera: {position: [0, 19, -8], rotation: [52, 0, 0], Camera: {fieldOfView: 50, background: ink}}
  Sun: {rotation: [52, 42, 0], Sun: {}}
  Floor:
    position: [0, 0, 40]
    Shape:
      mesh: quad
      size: [10, 1, 100]
      color: "#9dbcf0"
      material: {texture: icon, worldMapping: true, tiling: 0.25, castShadows: false}
  Walls$i: {repeat: 10, position: [0, 0, = $i * 10 - 5], Shape: {size: [0.4, 1.5, 10], at: [5.2, 0.75, 0], mirror: true}}
  Desk$i:
    repeat: 200
    position: [= $i % 4 * 2.4 - 3.6, 0, = $i / 2 - 5]
    rotation: [0, = $i * 37, 0]
    Shape:
      parts:
        - {size: [1.8, 0.12, 0.9], at: [0, 0.85, 0], color: "#d99a5b"}
        - {size: [0.45, 0.8, 0.8], at: [0.6, 0.4, 0], color: "#b97c45", mirror: true}
        - {size: [0.7, 0.45, 0.06], at: [0, 1.3, 0.2], color: ink}
        - {size: [0.6, 0.36, 0.02], at: [0, 1.3, 0.16], color: cyan, glow: 1}
        - {mesh: cylinder, size: [0.1, 0.3, 0.1], at: [0, 1, 0.2], color: ink}
        - {mesh: cylinder, size: 0.18, at: [0.6, 1, -0.1], color: red}
        - {mesh: sphere, size: 0.35, at: [-0.65, 1.1, 0.1], color: green}
        - {size: [0.5, 0.5, 0.5], at: [0, 0.3, -0.7], color: blue}
        - {size: [0.5, 0.6, 0.12], at: [0, 0.8, -0.95], color: blue}
  Dot$i: {repeat: 100, position: [0, 0.03, = $i * 0.7], SpriteRenderer: {size: 0.2, facing: up}}
)";

/// Stands for an interface that covers the lower third of the screen.
void AddPanel(InterfaceLists& lists, const Ref<Texture>& atlas) {
  const DrawVertex corners[] = {
      {{0, 0, 0}, {0, 0}}, {{0, 320, 0}, {0, 1}}, {{540, 320, 0}, {1, 1}}, {{540, 0, 0}, {1, 0}}};
  lists.Overlay().Add(atlas, corners, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

void DrawAFloorWithShadows(benchmark::State& state) {
  BenchEngine bench;
  bench.Spawn("floor", kFloor);
  Graphics::OnDrawInterface().Add(
      [atlas = Texture::Create(512, 512)](InterfaceLists& lists) { AddPanel(lists, atlas); });
  DrawFrames(state, bench);
}
BENCHMARK(DrawAFloorWithShadows)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawTheInterfaceKit(benchmark::State& state) {
  BenchEngine bench;
  Scenes::Load("kit");
  DrawFrames(state, bench);
}
BENCHMARK(DrawTheInterfaceKit)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The real game, three floors in: at home, or a second into the next floor, at rest or still walking. The player is
/// put in the fog's group given before the game starts, so that with the fog and without it the same seed draws the
/// same floor.
void DrawTheGame(benchmark::State& state, std::string_view fogGroup, bool walking = false) {
  constexpr std::uint64_t kSeed = 1;
  drive::Driver driver({.seed = kSeed}, [group = std::string(fogGroup)](engine::EngineSetup& setup) {
    QuietLog(setup);
    if (!group.empty())
      setup.beforeFirstScene.push_back([group] {
        Corvana::Services::DevTools::Cache::DataCache::CacheText(
            Corvana::VKT::ABTesting::ABTesting::GetABDataCacheKey("FoW"), group);
      });
  });
  std::vector<const char*> commands = {"play 3", "wait 1"};
  if (!fogGroup.empty()) commands.insert(commands.end(), {"tap 270 480", "wait 1.5", "down 270 700", "wait 1"});
  if (!fogGroup.empty() && !walking) commands.push_back("up");
  for (const char* command : commands)
    if (!driver.Execute(command)["ok"].AsBool()) return state.SkipWithError(command);
  DrawFrames(state, driver);
}
BENCHMARK_CAPTURE(DrawTheGame, home, "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawTheGame, floor, "Fog disable")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawTheGame, floorInFog, "Fog enable")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawTheGame, walkingInFog, "Fog enable", true)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The floor of the three fullest rooms, once the agent has walked a second into it.
void DrawTheBusiestFloor(benchmark::State& state) {
  BusiestFloor game;
  Ostrel::MyGameController::Instance()->StartGame();
  for (const char* command : {"wait 1", "down 270 700", "wait 1", "up"})
    if (!game.Execute(command)["ok"].AsBool()) return state.SkipWithError(command);
  DrawFrames(state, game);
}
BENCHMARK(DrawTheBusiestFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A late game's home: twelve tiles, none of which can merge.
void DrawTheFullHome(benchmark::State& state) {
  FullHome home;
  DrawFrames(state, home);
}
BENCHMARK(DrawTheFullHome)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
