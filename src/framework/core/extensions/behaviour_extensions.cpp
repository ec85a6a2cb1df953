/*
 * Starts routines on a behaviour that run an action after a delay or once a condition holds.
 */
#include "framework/core/extensions/behaviour_extensions.h"

namespace Harbek::Tools::Extensions::BehaviourExtensions {
namespace {

// The parameters are taken by value because the routine outlives the call that made it. A delay of
// 0 or less reaches the action without suspending.
engine::Routine AfterDelay(float delay, std::function<void()> action, bool usesRealTime) {
  if (delay > 0 && usesRealTime) {
    co_await engine::RealSeconds{delay};
  } else if (delay > 0) {
    co_await engine::Seconds{delay};
  }
  action();
}

engine::Routine OnceTrue(engine::Ref<engine::Behaviour> mono, std::function<bool()> condition,
                         std::function<void()> action) {
  while (!condition()) co_await engine::NextFrame{};
  // The condition may itself have destroyed the behaviour, so this is checked after it.
  if (!IsDestroyed(mono)) action();
}

}  // namespace

void ExecuteWithDelay(engine::Ref<engine::Behaviour> mono, float delay, std::function<void()> action,
                      bool usesRealTime) {
  mono->StartRoutine(AfterDelay(delay, std::move(action), usesRealTime));
}

void Wait(engine::Ref<engine::Behaviour> mono, std::function<bool()> f, std::function<void()> a) {
  mono->StartRoutine(OnceTrue(mono, std::move(f), std::move(a)));
}

}  // namespace Harbek::Tools::Extensions::BehaviourExtensions
