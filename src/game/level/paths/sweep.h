#pragma once

#include "engine/math/math.h"
#include "game/level/paths/patrol.h"

/// A patrol on the spot: turns its object from side to side about the heading it starts with, resting at each end.
class Sweep final : public Patrol {
 public:
  static void Describe(engine::TypeBuilder<Sweep>& type);

 private:
  void OnStart() override;
  Pose Foresee(float seconds) const override;
  void Advance(float seconds) override;

  float angle = 120.0f;  ///< Degrees from the first end to the second; positive turns right first.
  float period = 5.0f;   ///< Seconds there and back, rests included.
  float rest = 1.0f;     ///< Seconds spent at each end.
  float phase = 0.0f;    ///< Share of the period gone; at 0 the rest at the first end begins.
  engine::Quat _centre = engine::kNoRotation;
};
