#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace Ostrel {
class Guy;
class GuyShooter;
}  // namespace Ostrel

class CrossHair;
class TimeController;

/// Shows the agent's aim: the crosshair, a line to the target, slow motion while aiming and a jolt at each shot.
class PlayerAimDisplay final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerAimDisplay>& type);

  /// Back to normal speed with nothing shown.
  void Init();

  engine::Ref<CrossHair> GetCrossHair() const { return _crossHair; }
  void SetCrossHair(engine::Ref<CrossHair> crossHair) { _crossHair = crossHair; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;

  void OnFindTarget(engine::Ref<Ostrel::Guy> guy);
  void OnTargetAimed(engine::Ref<Ostrel::Guy> guy);
  void OnLostTarget(engine::Ref<Ostrel::Guy> guy);
  void OnShoot(int damage, engine::Ref<Ostrel::Guy> guy);
  void Show(bool shown);

  engine::Ref<CrossHair> _crossHair;
  engine::Ref<Ostrel::GuyShooter> _playerShooter;
  engine::Ref<TimeController> _timeController;
  engine::Ref<engine::Transform> _target;  ///< The target's aim anchor.
  engine::Ref<engine::LineRenderer> _lineRenderer;
  bool _isAiming = false;
  bool _isLocked = false;  ///< The aim is complete.
};
