/*
 * Keeps one warning overlay in global state and triggers its animator to show or close it. An
 * overlay has to be registered first, as both paths dereference the shared reference.
 */
#include "framework/core/extensions/effects/environment_checker.h"

#include "engine/animation/animator.h"

namespace {

constexpr float kShowDelay = 1;
constexpr float kClosingTime = 1;

struct State {
  engine::Ref<EnvironmentCheckerBehaviour> overlay;
};

}  // namespace

void EnvironmentCheckerBehaviour::Describe(engine::TypeBuilder<EnvironmentCheckerBehaviour>& type) {
  type.Field("animator", &EnvironmentCheckerBehaviour::animator)
      .Operation("OnClose", &EnvironmentCheckerBehaviour::OnClose);
}

void EnvironmentCheckerBehaviour::OnClose() {
  const auto overlay = EnvironmentChecker::environmentCheckerBehaviour();
  overlay->animator->SetTrigger("Close");
  // The delay leaves the closing animation a second to play.
  engine::Destroy(overlay->Owner(), kClosingTime);
}

engine::Ref<EnvironmentCheckerBehaviour>& EnvironmentChecker::environmentCheckerBehaviour() {
  return engine::Global<State>().overlay;
}

engine::Routine EnvironmentChecker::DisplayWarning() {
  // The overlay is looked up after the wait, so one registered meanwhile is still shown.
  co_await engine::RealSeconds{kShowDelay};
  environmentCheckerBehaviour()->animator->SetTrigger("Show");
}
