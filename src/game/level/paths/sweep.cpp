/*
 * Derives the heading from the phase and the seconds to come by one formula, used for prediction
 * and movement alike; only Advance moves the phase on.
 */
#include "game/level/paths/sweep.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void Sweep::Describe(engine::TypeBuilder<Sweep>& type) {
  type.Base<Patrol>()
      .Field("angle", &Sweep::angle)
      .Field("period", &Sweep::period)
      .Field("rest", &Sweep::rest)
      .Field("phase", &Sweep::phase);
}

void Sweep::OnStart() {
  _centre = GetTransform().Rotation();
  Advance(0.0f);
}

Patrol::Pose Sweep::Foresee(float seconds) const {
  const float half = period / 2.0f;
  const float time = std::fmod(phase * period + seconds, period);
  // At the defaults, each half of 2.5 seconds rests for 1 and then eases through 120 degrees in
  // 1.5. The lower edge is held just under half because smoothstep is undefined for equal edges,
  // as a rest of half the period would give.
  const float turned = glm::smoothstep(std::min(rest, std::nextafter(half, 0.0f)), half, std::fmod(time, half));
  const float side = time < half ? turned - 0.5f : 0.5f - turned;
  return {GetTransform().Position(), engine::AngleAxis(side * angle, engine::kUp) * _centre};
}

void Sweep::Advance(float seconds) {
  // Comes before the phase is updated, as Foresee adds the seconds itself.
  GetTransform().SetRotation(Foresee(seconds).rotation);
  phase = std::fmod(phase + seconds / period, 1.0f);
}
