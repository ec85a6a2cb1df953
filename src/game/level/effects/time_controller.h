#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/runtime/easings.h"

/// Owns the game's time scale, and keeps the physics at fifty steps a real second whatever that is.
class TimeController final : public engine::Behaviour {
 public:
  using Easing = Corvana::Services::GameTools::Easings::EasingFunctions;

  static void Describe(engine::TypeBuilder<TimeController>& type);

  /// Eases from the current scale over `duration` real seconds, in place of any ease under way.
  void LerpTimeScale(float timeScale, float duration, Easing easing);
  /// `force` also ends any ease or freeze, which would otherwise overwrite the scale.
  void SetTimeScale(float timeScale, bool force);
  /// All but stops the game for `duration` real seconds. Eases wait for it.
  void Freeze(float duration) { StartRoutine(FreezeRoutine(duration)); }

 private:
  engine::Routine LerpTimeScaleRoutine(float timeScale, float duration, Easing easing);
  engine::Routine FreezeRoutine(float duration);

  bool _lockRoutine = false;  ///< A freeze is running.
  engine::RoutineHandle _lerpTimeScaleRoutine;
};
