#pragma once

#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/render/graphics.h"

/// The processor seconds of every thread so far, the software renderer's included.
double ProcessSeconds();

/// Opens an off-screen device and draws `bench`'s frames, each to the end, once 90 have settled. Counts the
/// allocations and processor time of a frame, and the draw calls and triangles of the last. `bench` is a `BenchEngine`
/// or a `Driver`.
void DrawFrames(benchmark::State& state, auto& bench) {
  constexpr int kSettlingFrames = 90;
  engine::Graphics::OpenOffscreen();
  engine::Graphics::SetDrawing(true);
  const auto frame = [&] {
    bench.RunFrame();
    engine::Graphics::Finish();
  };
  for (int i = 0; i < kSettlingFrames; ++i) frame();
  double allocations = 0;
  const double processBefore = ProcessSeconds();
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    frame();
    allocations += static_cast<double>(AllocationCount() - before);
  }
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  state.counters["processMs"] = {1000 * (ProcessSeconds() - processBefore), benchmark::Counter::kAvgIterations};
  state.counters["drawCalls"] = engine::Graphics::Statistics().drawCalls;
  state.counters["triangles"] = engine::Graphics::Statistics().triangles;
}
