#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

/// Plays the impact of bullets on walls.
class FXController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<FXController>& type);

  /// Sparks, and a mark that stays on `parent` for a while.
  void EmitBulletImpact(engine::Vec3 position, engine::Vec3 normal, engine::Ref<engine::Transform> parent);

 private:
  engine::Ref<engine::ParticleSystem> bulletImpact;  ///< Shared by all impacts.
  engine::Ref<engine::Template> bulletImpactSprite;
};
