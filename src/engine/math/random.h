#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A seedable uniform generator (PCG-32) that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) { Seed(seed); }

  /// The generator that the game shares and re-seeds. What is only for show, such as particles, must not draw from it.
  static Random& Shared();

  /// A generator of its own, seeded from the engine's entropy: re-seeding `Shared` has no bearing on it.
  static Random Fresh();

  /// What every later `Fresh` generator is drawn from. The engine sets its setup's entropy as it starts.
  static void SetEntropy(std::uint64_t entropy);

  void Seed(std::uint64_t seed);
  std::uint32_t NextBits();

  /// In [0, 1].
  float Value();

  /// In [0, 1).
  double NextDouble();

  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);

  /// In [min, max].
  float Range(float min, float max);

  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::uint64_t _state = 0;
};

}  // namespace engine
