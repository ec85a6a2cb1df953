#pragma once

#include <cstdint>

#include "engine/runtime/clock.h"

/// All in seconds. Game time is stretched by the time scale; real time is not.
namespace engine::Time {

/// The game time that this frame covers; inside a physics step, the step.
float Delta();

/// The real time that this frame covers, capped like `Delta` so that a hitch is not a jump.
float RealDelta();

/// Game time since the engine started, as of this frame.
double Now();

/// Real time since the engine started, as of this call, pauses included.
double RealSinceStartup();

float Scale();

/// Takes effect with the next frame. A negative scale counts as 0.
void SetScale(float scale);

/// The game time of one physics step: 0.02 at first. At 0 no steps run.
float FixedStep();
void SetFixedStep(float step);

std::int64_t FrameCount();

DateTime UtcNow();

/// The date and time that the user's clock shows.
DateTime LocalNow();

}  // namespace engine::Time
