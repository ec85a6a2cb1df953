/*
 * Decides once, at the start, how the tracer ends. With no wall in reach it is destroyed after its
 * lifetime; otherwise a sequence waits until it should have arrived, asks the effects for a mark
 * and destroys it.
 */
#include "game/level/combat/bullet.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/sequence.h"
#include "game/level/effects/fx_controller.h"

namespace Ostrel {

using Corvana::Services::DevTools::Sequence;

namespace {

constexpr float kReach = 100.0f;
constexpr engine::LayerMask kWalls{1u << 9};
constexpr float kFlightTimePerUnit = 0.0043f;

}  // namespace

void Bullet::Describe(engine::TypeBuilder<Bullet>& type) { type.Field("lifetime", &Bullet::lifetime); }

void Bullet::OnStart() {
  const auto hit = engine::Physics::Raycast(GetTransform().Position(), GetTransform().Forward(), kReach, kWalls);
  if (!hit) return engine::Destroy(Owner(), lifetime);

  const auto land = [bullet = engine::Ref<engine::SceneObject>(&Owner()),
                     wall = engine::Ref<engine::Transform>(&hit->collider->GetTransform()), point = hit->point,
                     normal = hit->normal] {
    const auto effects = engine::FindObjectOfType<FXController>();
    // The wall may have gone in the meantime; the bullet is removed all the same.
    if (effects && wall) effects->EmitBulletImpact(point, normal, wall);
    engine::Destroy(bullet);
  };
  // A wall 20 units away is reached after 20 * 0.0043 = 0.086 seconds.
  Sequence::Run(land, hit->distance * kFlightTimePerUnit);
}

}  // namespace Ostrel
