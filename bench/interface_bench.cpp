#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/base/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/paint/atlas.h"

namespace {

using namespace engine;

/// The screen that shows the whole kit: about as busy as the home screen.
struct KitScreen : BenchEngine {
  KitScreen() {
    Scenes::Load("kit");
    RunFrame();
  }
};

void InterfaceFrameNotDrawn(benchmark::State& state) {
  KitScreen screen;
  for (auto _ : state) screen.RunFrame();
}
BENCHMARK(InterfaceFrameNotDrawn);

void InterfaceDrawLists(benchmark::State& state) {
  KitScreen screen;
  InterfaceLists lists;
  for (auto _ : state) {
    screen.RunFrame();
    lists.Clear();
    Graphics::OnDrawInterface().Raise(lists);
  }
  state.counters["batches"] = static_cast<double>(lists.Overlay().Batches().size());
}
BENCHMARK(InterfaceDrawLists);

/// Two frames in which the atlas starts again, once at twice its side and once back at its first, with the whole kit
/// on show: what is shown is drawn into it anew or copied over from the full one.
void InterfaceAtlasStartsAgain(benchmark::State& state) {
  KitScreen screen;
  InterfaceLists lists;
  Atlas& atlas = Global<Atlas>();
  const auto paint = [&] {
    lists.Clear();
    Graphics::OnDrawInterface().Raise(lists);
  };
  paint();
  for (auto _ : state) {
    atlas.Grow();
    paint();
    atlas.ReturnToFirstSide();
    paint();
  }
}
BENCHMARK(InterfaceAtlasStartsAgain)->Unit(benchmark::kMillisecond);

void InterfaceHitTest(benchmark::State& state) {
  KitScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Hit({270, 580}));
}
BENCHMARK(InterfaceHitTest);

}  // namespace
