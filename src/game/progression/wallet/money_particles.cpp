/*
 * Plays a burst of coins in two phases: all scatter at once from the start point, then they leave
 * one after another for `to`. `MoneyParticlesRoutine` creates the coins, launches a
 * `MoveParticleRoutine` for each leg and destroys the coins at the end. The phases are timed in
 * real seconds while the movement advances by the frame's delta, so the two can drift apart when
 * game time is scaled.
 */
#include "game/progression/wallet/money_particles.h"

#include <vector>

#include "engine/assets/template.h"
#include "engine/math/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Easings = Corvana::Services::GameTools::Easings;

namespace {

/// Seconds between one coin's departure and the next.
constexpr float kShortestGap = 0.01f;
// Twenty coins draw gaps that add up to between 0.2 and 1 second.
constexpr float kLongestGap = 0.05f;

}  // namespace

void MoneyParticles::Describe(engine::TypeBuilder<MoneyParticles>& type) {
  type.Field("particleTemplate", &MoneyParticles::particleTemplate)
      .Field("particleCount", &MoneyParticles::particleCount)
      .Field("from", &MoneyParticles::from)
      .Field("to", &MoneyParticles::to)
      .Field("minAmplitude", &MoneyParticles::minAmplitude)
      .Field("maxAmplitude", &MoneyParticles::maxAmplitude)
      .Field("minScale", &MoneyParticles::minScale)
      .Field("maxScale", &MoneyParticles::maxScale)
      .Field("explodeDuration", &MoneyParticles::explodeDuration)
      .Field("travelDuration", &MoneyParticles::travelDuration);
}

engine::Routine MoneyParticles::MoneyParticlesRoutine(engine::Ref<engine::RectTransform> origin) {
  const engine::Vec3 start = (origin ? origin : from)->Position();
  engine::Random random = engine::Random::Fresh();
  std::vector<engine::Ref<engine::Transform>> coins;
  for (int i = 0; i < particleCount; ++i) {
    coins.push_back(engine::Instantiate(particleTemplate, start, engine::kNoRotation, GetTransform())->GetTransform());
    // The random point keeps its own length, so one at half the radius with an amplitude of 4
    // lands 2 units away.
    const engine::Vec3 direction(random.InsideUnitCircle(), 0);
    const engine::Vec3 end = start + direction * random.Range(minAmplitude, maxAmplitude);
    StartRoutine(MoveParticleRoutine(coins.back(), start, end, explodeDuration,
                                     Easings::EasingFunctions::CircularEaseOut, engine::Vec3(0),
                                     engine::Vec3(random.Range(minScale, maxScale))));
  }
  co_await engine::RealSeconds{explodeDuration};

  float gaps = 0;
  for (const auto& coin : coins) {
    // Position and scale are read now, so the flight begins wherever the scatter has brought the
    // coin. The target is read once per departure and is not followed in flight.
    StartRoutine(MoveParticleRoutine(coin, coin->Position(), to->Position(), travelDuration,
                                     Easings::EasingFunctions::CircularEaseIn, coin->LocalScale(), engine::Vec3(1)));
    const float gap = random.Range(kShortestGap, kLongestGap);
    gaps += gap;
    co_await engine::RealSeconds{gap};
  }
  // The last coin left one gap ago, so `travelDuration` alone covers its flight at normal speed;
  // the sum of the gaps is extra time before the coins vanish.
  co_await engine::RealSeconds{travelDuration + gaps};
  for (const auto& coin : coins) engine::Destroy(coin->Owner());
}

engine::Routine MoneyParticles::MoveParticleRoutine(engine::Ref<engine::Transform> coin, engine::Vec3 start,
                                                    engine::Vec3 end, float duration, Easings::EasingFunctions easing,
                                                    engine::Vec3 startScale, engine::Vec3 endScale) {
  // The burst removes its coins in real time, so in slow motion one may go in mid-flight.
  for (float time = 0; coin && time < duration; time += engine::Time::Delta()) {
    const float progress = Easings::Interpolate(time / duration, easing);
    coin->SetPosition(engine::LerpUnclamped(start, end, progress));
    coin->SetLocalScale(engine::LerpUnclamped(startScale, endScale, progress));
    co_await engine::NextFrame{};
  }
  // The loop stops with progress still below 1, so the end position is set exactly. A duration of
  // zero skips the loop, and with it the division, and comes straight here.
  if (coin) coin->SetPosition(end);
}
