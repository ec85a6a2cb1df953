/*
 * Listens to the holder's `OnShoot` and stages each shot: a bullet from the weapon anchor, the
 * recoil, the flash and the fading smoke. Shooter and model are looked up among the parents once,
 * at the start, so the weapon has to be mounted under its holder by then.
 */
#include "game/level/combat/guy_shooter_gun.h"

#include "engine/assets/template.h"
#include "engine/math/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/level/characters/character_model.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"

namespace Ostrel {

namespace {

constexpr float kMuzzleOffset = 0.25f;
constexpr float kBulletImpulse = 50.0f;
constexpr float kSmokeTime = 2.0f;

}  // namespace

void GuyShooterGun::Describe(engine::TypeBuilder<GuyShooterGun>& type) {
  type.Field("bulletTemplate", &GuyShooterGun::bulletTemplate)
      .Field("shootParticles", &GuyShooterGun::shootParticles)
      .Field("smokeParticles", &GuyShooterGun::smokeParticles);
}

void GuyShooterGun::OnStart() {
  _guyShooter = GetComponentInParent<GuyShooter>();
  _characterModel = GetComponentInParent<CharacterModel>();
  if (_guyShooter) _guyShooter->OnShoot.Add(this, &GuyShooterGun::OnShoot);
}

void GuyShooterGun::OnShoot(int, engine::Ref<Guy> target) {
  // Without a model there is no anchor to shoot from, and the shot isn't shown at all.
  if (!_characterModel) return;
  const engine::Vec3 from = _characterModel->weaponAnchor->Position();
  const engine::Vec3 direction = engine::Normalized(target->aimAnchor->Position() - from);

  // It is turned along its flight because `Bullet` looks for the wall along its own forward axis.
  const engine::Ref<engine::SceneObject> bullet =
      engine::Instantiate(bulletTemplate, from + direction * kMuzzleOffset, engine::LookRotation(direction));
  bullet->GetComponent<engine::Rigidbody>()->AddImpulse(direction * kBulletImpulse);

  _characterModel->Recoil();
  if (shootParticles) shootParticles->Play();
  // A laser hides the whole model, and a hidden object runs no routines.
  if (smokeParticles && IsActiveAndEnabled()) StartRoutine(FadeSmoke());
}

// Runs across frames. The start colour's opacity falls linearly with game time: after 0.5 of the 2
// seconds it is 1 - 0.5 / 2 = 0.75.
engine::Routine GuyShooterGun::FadeSmoke() {
  smokeParticles->Play();
  for (float time = 0.0f; time < kSmokeTime; time += engine::Time::Delta()) {
    smokeParticles->SetStartColor({1.0f, 1.0f, 1.0f, 1.0f - time / kSmokeTime});
    co_await engine::NextFrame{};
  }
  smokeParticles->Stop();
  smokeParticles->Clear();
}

}  // namespace Ostrel
