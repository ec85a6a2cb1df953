/*
 * Moves one shared particle system to each hit and replays it, while the mark is a fresh copy per
 * hit that is destroyed after a delay.
 */
#include "game/level/effects/fx_controller.h"

#include "engine/assets/template.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

constexpr float kSparkOffset = 0.1f;
constexpr float kMarkLifetime = 5.0f;

}  // namespace

void FXController::Describe(engine::TypeBuilder<FXController>& type) {
  type.Field("bulletImpact", &FXController::bulletImpact)
      .Field("bulletImpactSprite", &FXController::bulletImpactSprite);
}

void FXController::EmitBulletImpact(engine::Vec3 position, engine::Vec3 normal, engine::Ref<engine::Transform> parent) {
  const engine::Quat outwards = engine::LookRotation(normal);
  // Lifts the sparks off the wall: a hit at x = 2 with normal (1, 0, 0) plays them at x = 2.1.
  bulletImpact->GetTransform().SetPosition(position + normal * kSparkOffset);
  bulletImpact->GetTransform().SetRotation(outwards);
  bulletImpact->Play();

  engine::Destroy(engine::Instantiate(bulletImpactSprite, position, outwards, parent), kMarkLifetime);
}
