#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "framework/core/runtime/easings.h"

namespace engine {
class RectTransform;
class Template;
class Transform;
}  // namespace engine

/// A burst of coins that scatter and then fly to the gold counter.
class MoneyParticles final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MoneyParticles>& type);

  /// Without an `origin` the coins start at `from`.
  engine::Routine MoneyParticlesRoutine(engine::Ref<engine::RectTransform> origin = {});
  static engine::Routine MoveParticleRoutine(engine::Ref<engine::Transform> coin, engine::Vec3 start, engine::Vec3 end,
                                             float duration,
                                             Corvana::Services::GameTools::Easings::EasingFunctions easing,
                                             engine::Vec3 startScale, engine::Vec3 endScale);

 private:
  engine::Ref<engine::Template> particleTemplate;
  int particleCount = 0;
  engine::Ref<engine::RectTransform> from;
  engine::Ref<engine::RectTransform> to;
  float minAmplitude = 0;  ///< World units.
  float maxAmplitude = 0;
  float minScale = 1;
  float maxScale = 1;
  float explodeDuration = 0;  ///< Seconds.
  float travelDuration = 0;
};
