#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

class GuyShooter;

/// The agent's side of its shooter, which always wants to fire and stays locked outside a run.
class PlayerShooter final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerShooter>& type);

  void Init();
  /// Also lets go of the target, so that a half-finished aim never reaches the next run.
  void Lock();
  void Unlock();

  engine::Ref<GuyShooter> Shooter() const { return _guyShooter; }

 private:
  void OnWake() override;

  engine::Ref<GuyShooter> _guyShooter;
};

}  // namespace Ostrel
