/*
 * Fades one full-screen overlay in and out, for other code and for the scene that ends a building.
 * The public calls only start routines and return at once; a full transition awaits the fade in,
 * the hold and the fade out in turn, and both fades go through Blend. The game flow events drive
 * two fixed fades: before a win the end scene is switched on under cover, and on the way home from
 * a win the camera is snapped under cover.
 */
#include "game/level/pages/end_stage_transition.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/flow/game_flow.h"

namespace Ostrel {
namespace {

// Seconds for the three stages of a transition.
struct Timing {
  float enter;
  float hold;
  float exit;
};

constexpr Timing kWinFade{1, 0, 0.25f};
// Covers without a fade in, so the whole takes 0.4 + 1.3 = 1.7 seconds.
constexpr Timing kHomeFade{0, 0.4f, 1.3f};

}  // namespace

void EndStageTransition::Describe(engine::TypeBuilder<EndStageTransition>& type) {
  type.Field("endStageScene", &EndStageTransition::endStageScene)
      .Field("transitionOverlay", &EndStageTransition::transitionOverlay);
}

void EndStageTransition::OnWake() { _cameraController = engine::FindObjectOfType<CameraController>(); }

void EndStageTransition::OnStart() {
  GameFlow::Event::BeforeWinGame().Add(this, &EndStageTransition::BeforeWinGame);
  GameFlow::Event::BeforeGoHome().Add(this, &EndStageTransition::BeforeGoHome);
  GameFlow::Event::OnGoHome().Add(this, &EndStageTransition::OnGoHome);
}

// The actions may capture `this`, since they run inside this behaviour's own routines.
void EndStageTransition::BeforeWinGame() {
  Transition(kWinFade.enter, kWinFade.hold, kWinFade.exit, engine::kBlack, true, [this] {
    // Runs after the one-second fade in, by which time the game may have left the win; the scene
    // then stays off.
    if (GameFlow::Status() == GameFlowStatus::Win) endStageScene->SetActive(true);
  });
}

void EndStageTransition::BeforeGoHome() {
  // Other ways home get no fade. The status must still be Win when this event is raised.
  if (GameFlow::Status() != GameFlowStatus::Win) return;
  Transition(kHomeFade.enter, kHomeFade.hold, kHomeFade.exit, engine::kBlack, true,
             [this] { _cameraController->SnapPosition(); });
}

// Arguments go into the routine by value, since it runs on after this call has returned.
void EndStageTransition::Transition(float enterDuration, float inDuration, float exitDuration, engine::Color color,
                                    bool ignoreTimeScale, Action inBetween) {
  StartRoutine(
      TransitionRoutine(enterDuration, inDuration, exitDuration, color, ignoreTimeScale, std::move(inBetween)));
}

void EndStageTransition::TransitionIn(float enterDuration, engine::Color color, bool ignoreTimeScale,
                                      Action afterTransition) {
  StartRoutine(TransitionInRoutine(enterDuration, color, ignoreTimeScale, std::move(afterTransition)));
}

void EndStageTransition::TransitionOut(float exitDuration, engine::Color color, bool ignoreTimeScale) {
  StartRoutine(TransitionOutRoutine(exitDuration, color, ignoreTimeScale));
}

engine::Routine EndStageTransition::TransitionRoutine(float enter, float hold, float exit, engine::Color color,
                                                      bool ignoreTimeScale, Action inBetween) {
  // The action runs at the end of the fade in, so before the hold.
  co_await TransitionInRoutine(enter, color, ignoreTimeScale, std::move(inBetween));
  // Needed when the fade in lasts 0: Blend then leaves the overlay at its transparent start, and
  // the hold would show the bare scene.
  transitionOverlay->SetColor(color);
  // The hold uses the same clock as the fades, so a stopped time scale does not stall a transition
  // that is to ignore it.
  if (ignoreTimeScale) {
    co_await engine::RealSeconds{hold};
  } else {
    co_await engine::Seconds{hold};
  }
  co_await TransitionOutRoutine(exit, color, ignoreTimeScale);
}

engine::Routine EndStageTransition::TransitionInRoutine(float enter, engine::Color color, bool ignoreTimeScale,
                                                        Action afterTransition) {
  co_await Blend(color.WithAlpha(0), color, enter, ignoreTimeScale);
  if (afterTransition) afterTransition();
}

engine::Routine EndStageTransition::TransitionOutRoutine(float exit, engine::Color color, bool ignoreTimeScale) {
  co_await Blend(color, color.WithAlpha(0), exit, ignoreTimeScale);
  // Switched off once transparent; Blend switches it on again for the next fade.
  transitionOverlay->Owner().SetActive(false);
}

engine::Routine EndStageTransition::Blend(engine::Color from, engine::Color to, float duration, bool ignoreTimeScale) {
  transitionOverlay->Owner().SetActive(true);
  transitionOverlay->SetColor(from);
  // Time is added before drawing, so the first step already moves away from `from`. With 0.25
  // seconds and frames of 0.1, the ratios begin 0.4, 0.8, and a third step ends the loop. A
  // duration of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += ignoreTimeScale ? engine::Time::RealDelta() : engine::Time::Delta();
    transitionOverlay->SetColor(engine::Lerp(from, to, elapsed / duration));
    co_await engine::NextFrame{};
  }
}

}  // namespace Ostrel
