/*
 * Supplies frame benchmarks with processor time for the whole process and figures from one bare
 * frame object shared between calls.
 */
#include "drawn_frames.h"

#include <ctime>

namespace {

constexpr int kBareFrames = 60;

}  // namespace

double ProcessSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

BareFrame::Figures MeasureBareFrame() {
  static BareFrame bare;
  return bare.Measure(kBareFrames);
}
