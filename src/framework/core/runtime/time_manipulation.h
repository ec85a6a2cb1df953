#pragma once

#include "engine/runtime/time.h"

namespace Corvana::Services::GameTools::TimeManipulation {

inline constexpr float kPhysicsStepAtFullSpeed = 0.02f;

/// Scales the physics step along with time, so that slow motion takes as many steps a second and stays smooth.
inline void SetTimeScale(float timeScale) {
  engine::Time::SetScale(timeScale);
  engine::Time::SetFixedStep(timeScale * kPhysicsStepAtFullSpeed);
}

}  // namespace Corvana::Services::GameTools::TimeManipulation
