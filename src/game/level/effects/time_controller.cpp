/*
 * Changes the time scale at once, through an ease or through a freeze, all by way of SetTimeScale.
 * Eases and freezes share _lockRoutine: while a freeze holds it, an ease waits.
 */
#include "game/level/effects/time_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/time.h"
#include "framework/core/runtime/time_manipulation.h"

namespace {

using namespace Corvana::Services::GameTools;

constexpr float kFreezeScale = 0.01f;

}  // namespace

void TimeController::Describe(engine::TypeBuilder<TimeController>& type) {
  type.Operation("SetTimeScale", &TimeController::SetTimeScale).Operation("Freeze", &TimeController::Freeze);
}

void TimeController::LerpTimeScale(float timeScale, float duration, Easing easing) {
  _lerpTimeScaleRoutine.Stop();
  _lerpTimeScaleRoutine = StartRoutine(LerpTimeScaleRoutine(timeScale, duration, easing));
}

void TimeController::SetTimeScale(float timeScale, bool force) {
  if (force) {
    // A freeze stopped midway never reaches its own unlock, so the lock is released here;
    // otherwise later eases would wait forever.
    StopAllRoutines();
    _lockRoutine = false;
  }
  if (timeScale > 0.0f) {
    TimeManipulation::SetTimeScale(timeScale);
  } else {
    engine::Time::SetScale(timeScale);
  }
}

engine::Routine TimeController::LerpTimeScaleRoutine(float timeScale, float duration, Easing easing) {
  while (_lockRoutine) co_await engine::NextFrame{};

  // Read after the wait, so the ease starts from the restored scale and not from the frozen one.
  const float start = engine::Time::Scale();
  for (float time = 0.0f; time < duration; time += engine::Time::RealDelta()) {
    SetTimeScale(std::lerp(start, timeScale, std::clamp(Easings::Interpolate(time / duration, easing), 0.0f, 1.0f)),
                 false);
    co_await engine::NextFrame{};
  }
  // The loop stops short of the full duration, so the exact target is set here; a zero duration
  // jumps straight to it.
  SetTimeScale(timeScale, false);
}

engine::Routine TimeController::FreezeRoutine(float duration) {
  _lockRoutine = true;
  const float kept = engine::Time::Scale();
  SetTimeScale(kFreezeScale, false);
  co_await engine::RealSeconds{duration};
  SetTimeScale(kept, false);
  _lockRoutine = false;
}
