// Measures the machine: prints the median real time of 200 bare frames, each finished, and their processor time on
// average, that of every thread, the device's included. Every time target in docs/performance.md is stated for a
// machine on which the first is 6.5 ms; run it just before and just after a benchmark and compare their ratio with the
// target's. The drawn benchmarks measure the same frame between their own, and give their processor time over its.
//   build/release/bin/ostrel-yardstick
#include <cstdio>
#include <exception>

#include "bare_frame.h"

int main(int, char**) {
  constexpr int kFrames = 200;
  try {
    const BareFrame::Figures figures = BareFrame().Measure(kFrames);
    std::printf("%.2f ms a frame, %.1f ms of processor time\n", figures.medianMs, figures.processMs);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
