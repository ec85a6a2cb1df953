/*
 * Turns readings of the setup's clock into game time and physics steps. `BeginFrame` fixes the
 * frame's figures, `BeginStep` spends the steps due, and the `Time` functions read the result from
 * the shared `FrameClock`.
 */
#include "engine/runtime/time.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/frame_clock.h"

namespace engine {
namespace {

constexpr double kMostStepsPerFrame = 50;
constexpr double kStepTolerance = 1e-4;

const Clock& TheClock() { return *Engine::Current().Setup().clock; }

}  // namespace

FrameClock::FrameClock() : startSeconds(TheClock().Seconds()), lastSeconds(startSeconds) {}

void FrameClock::BeginFrame() {
  const double now = TheClock().Seconds();
  // After a hitch of 0.3 seconds the frame counts 0.1, and the rest is never made up.
  const double passed = std::min<double>(now - std::exchange(lastSeconds, now), Engine::kLongestFrame);
  realDelta = static_cast<float>(passed);
  delta = realDelta * scale;
  gameTime += passed * scale;
  ++frameCount;

  stepOfFrame = fixedStep;
  // At scale 20, a frame of 0.1 seconds owes 100 steps of 0.02; 50 are kept and the others
  // dropped.
  if (stepOfFrame > 0) stepsDue = std::min(stepsDue + passed * scale / stepOfFrame, kMostStepsPerFrame);
}

bool FrameClock::BeginStep() {
  // The tolerance absorbs rounding: 0.99995 runs a step and leaves -0.00005, which the next frame
  // makes up.
  inStep = stepOfFrame > 0 && stepsDue >= 1 - kStepTolerance;
  if (inStep) stepsDue -= 1;
  return inStep;
}

float Time::Delta() {
  const FrameClock& clock = Global<FrameClock>();
  return clock.inStep ? clock.stepOfFrame : clock.delta;
}

float Time::RealDelta() { return Global<FrameClock>().realDelta; }
double Time::Now() { return Global<FrameClock>().gameTime; }
double Time::RealSinceStartup() { return TheClock().Seconds() - Global<FrameClock>().startSeconds; }
float Time::Scale() { return Global<FrameClock>().scale; }
// NaN fails the comparison too and becomes 0.
void Time::SetScale(float scale) { Global<FrameClock>().scale = scale > 0 ? scale : 0; }
float Time::FixedStep() { return Global<FrameClock>().fixedStep; }
void Time::SetFixedStep(float step) { Global<FrameClock>().fixedStep = step > 0 ? step : 0; }
std::int64_t Time::FrameCount() { return Global<FrameClock>().frameCount; }
DateTime Time::UtcNow() { return TheClock().UtcNow(); }
DateTime Time::LocalNow() { return TheClock().UtcNow() + TheClock().UtcOffset(); }

}  // namespace engine
