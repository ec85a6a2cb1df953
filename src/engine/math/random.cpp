/*
 * Produces repeatable random numbers, and from them ranges and points in circles and spheres.
 * Every draw goes through NextBits, which advances the state by one step, so the number and order
 * of draws decide what follows. Fresh generators take their seeds from one global counter, apart
 * from the shared generator's state.
 */
#include "engine/math/random.h"

#include <bit>

#include "engine/base/global.h"

namespace engine {
namespace {

constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;

struct Entropy {
  std::atomic<std::uint64_t> next = 0;
};

struct SharedGenerator {
  Random random = Random::Fresh();
};

}  // namespace

Random& Random::Shared() { return Global<SharedGenerator>().random; }

// The atomic increment gives each caller its own seed, even when several threads ask at once.
Random Random::Fresh() { return Random(++Global<Entropy>().next); }

void Random::SetEntropy(std::uint64_t entropy) { Global<Entropy>().next = entropy * kGoldenRatio; }

void Random::Seed(std::uint64_t seed) {
  // SplitMix64, so that neighbouring seeds such as floor numbers start far apart.
  seed += kGoldenRatio;
  seed = (seed ^ seed >> 30) * 0xBF58476D1CE4E5B9;
  seed = (seed ^ seed >> 27) * 0x94D049BB133111EB;
  _state = seed ^ seed >> 31;
}

std::uint32_t Random::NextBits() {
  // The output comes from the state before the step; its top five bits choose the rotation, 0 to
  // 31.
  const std::uint64_t state = _state;
  _state = state * 6364136223846793005 + 1442695040888963407;
  return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

// Keeps 24 bits, which a float holds exactly; dividing by the largest such value makes 1
// reachable.
float Random::Value() { return static_cast<float>(NextBits() >> 8) / 0xFFFFFF; }

double Random::NextDouble() { return NextBits() * 0x1p-32; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales by the high half of a 64-bit product: for 0 to 6, bits of 0x80000000 give 3. The span
  // is 64-bit because the full int range overflows an int.
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * span >> 32));
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius, so without the root points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, so a uniform height spreads the points
  // evenly.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
