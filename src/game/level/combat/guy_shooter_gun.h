#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

namespace Ostrel {

class CharacterModel;
class Guy;
class GuyShooter;

/// Sits on a weapon's model and shows its holder's shots: a bullet, a flash and smoke. The damage is the shooter's
/// affair.
class GuyShooterGun final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<GuyShooterGun>& type);

 private:
  void OnStart() override;
  void OnShoot(int damage, engine::Ref<Guy> target);
  engine::Routine FadeSmoke();

  engine::Ref<engine::Template> bulletTemplate;
  engine::Ref<engine::ParticleSystem> shootParticles;
  engine::Ref<engine::ParticleSystem> smokeParticles;
  engine::Ref<GuyShooter> _guyShooter;
  engine::Ref<CharacterModel> _characterModel;
};

}  // namespace Ostrel
