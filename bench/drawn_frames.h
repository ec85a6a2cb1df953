#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "allocation_count.h"
#include "engine/render/graphics.h"
#include "yardstick/bare_frame.h"

/// The processor seconds of every thread so far, the software renderer's included.
double ProcessSeconds();

/// The yardstick's bare frame, drawn in a context of its own that opens on first use.
BareFrame::Figures MeasureBareFrame();

/// Opens an off-screen device and draws `bench`'s frames, each to the end, once 90 have settled. Counts the
/// allocations, real and processor time of a frame, and the draw calls and triangles of the last. The bare frame is
/// measured just before and just after, and the frame's times are also given over its: `processY` is the measure that
/// load on the machine moves least. `bench` is a `BenchEngine` or a `Driver`.
void DrawFrames(benchmark::State& state, auto& bench) {
  constexpr int kSettlingFrames = 90;
  engine::Graphics::OpenOffscreen();
  engine::Graphics::SetDrawing(true);
  const auto frame = [&] {
    bench.RunFrame();
    engine::Graphics::Finish();
  };
  for (int i = 0; i < kSettlingFrames; ++i) frame();
  const BareFrame::Figures bareBefore = MeasureBareFrame();
  double allocations = 0;
  const double processBefore = ProcessSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    frame();
    allocations += static_cast<double>(AllocationCount() - before);
  }
  const double frames = static_cast<double>(state.iterations());
  const double realMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double processMs = 1000 * (ProcessSeconds() - processBefore);
  const BareFrame::Figures bareAfter = MeasureBareFrame();
  const double bareProcessMs = (bareBefore.processMs + bareAfter.processMs) / 2;
  const double bareMs = (bareBefore.medianMs + bareAfter.medianMs) / 2;
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  state.counters["processMs"] = {processMs, benchmark::Counter::kAvgIterations};
  state.counters["bareProcessMs"] = bareProcessMs;
  state.counters["processY"] = processMs / frames / bareProcessMs;
  state.counters["realY"] = realMs / frames / bareMs;
  state.counters["drawCalls"] = engine::Graphics::Statistics().drawCalls;
  state.counters["triangles"] = engine::Graphics::Statistics().triangles;
}
