/*
 * Keeps a clock that leaves out time without focus, by adding up the gaps a focus callback
 * measures and taking them from real time.
 */
#include "framework/core/runtime/game_timer.h"

#include <optional>

#include "framework/core/runtime/main_thread_executor.h"

namespace Corvana::Tools::Ambit::GameTimer {
namespace {

struct State {
  bool _isInit = false;
  std::optional<double> _focusOutTime;  ///< Set while the focus is lost.
  double _baseTime = 0;                 ///< Seconds spent without focus.
};

void OnAppFocus(bool hasFocus) {
  State& state = engine::Global<State>();
  const double now = engine::Time::RealSinceStartup();
  if (hasFocus) {
    // Lost at 10 and regained at 25 adds 15. Focus gained with no loss recorded adds 0.
    state._baseTime += now - state._focusOutTime.value_or(now);
    state._focusOutTime.reset();
  } else if (!state._focusOutTime) {
    state._focusOutTime = now;
  }
}

}  // namespace

float GetTime() {
  State& state = engine::Global<State>();
  // The callback cannot be taken out again, so the flag lets it in just once; twice would count
  // gaps wrongly.
  if (!std::exchange(state._isInit, true)) MainThreadExecutor::ExecuteOnEachApplicationFocus(OnAppFocus);
  return static_cast<float>(engine::Time::RealSinceStartup() - state._baseTime);
}

}  // namespace Corvana::Tools::Ambit::GameTimer
