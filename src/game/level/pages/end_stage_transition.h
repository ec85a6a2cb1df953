#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}

namespace Ostrel {

class CameraController;

/// Full-screen colour fades. It fades by itself into and out of the scene that ends a building. Fades do not stop one
/// another. Durations are in seconds, of real time with `ignoreTimeScale`.
class EndStageTransition final : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static void Describe(engine::TypeBuilder<EndStageTransition>& type);

  /// Covers the screen, runs `inBetween`, holds, and uncovers it.
  void Transition(float enterDuration, float inDuration, float exitDuration, engine::Color color, bool ignoreTimeScale,
                  Action inBetween = {});

  /// Leaves the screen covered.
  void TransitionIn(float enterDuration, engine::Color color, bool ignoreTimeScale, Action afterTransition = {});
  void TransitionOut(float exitDuration, engine::Color color, bool ignoreTimeScale);

  engine::Ref<engine::SceneObject> endStageScene;
  engine::Ref<engine::Image> transitionOverlay;

 private:
  void OnWake() override;
  void OnStart() override;
  void BeforeWinGame();
  void BeforeGoHome();
  void OnGoHome() { endStageScene->SetActive(false); }

  engine::Routine TransitionRoutine(float enter, float hold, float exit, engine::Color color, bool ignoreTimeScale,
                                    Action inBetween);
  engine::Routine TransitionInRoutine(float enter, engine::Color color, bool ignoreTimeScale, Action afterTransition);
  engine::Routine TransitionOutRoutine(float exit, engine::Color color, bool ignoreTimeScale);
  engine::Routine Blend(engine::Color from, engine::Color to, float duration, bool ignoreTimeScale);

  engine::Ref<CameraController> _cameraController;
};

}  // namespace Ostrel
