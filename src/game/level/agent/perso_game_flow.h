#pragma once

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

class PlayerAimDisplay;

namespace Ostrel::LevelDesign {
class StageController;
}  // namespace Ostrel::LevelDesign

namespace Ostrel {

class Guy;
class MyGameController;
class PersoInput;
class PlayerPathController;
class PlayerPathFollower;
class PlayerShooter;

/// Ties the agent to the run: frees and locks it, revives it, puts it on each new floor, and loses the run when it
/// dies.
class PersoGameFlow final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PersoGameFlow>& type);

 private:
  void OnWake() override;
  void OnStart() override;

  void OnStartGame();
  void OnEndGame();
  /// Until the next run starts. A death outside a run would lose nothing, and that run would begin with a corpse.
  void LeavePlay();
  void InitForStage();
  void AfterFloorSpawn();
  void StartHackingPhase();
  void StopHackingPhase();
  void OnDead(engine::Vec3 hitDirection);
  void StandDown();

  engine::Ref<engine::SceneObject> _reach;  ///< The outline of the weapon's reach, shown while the agent may shoot.
  engine::Ref<PersoInput> _persoInput;
  engine::Ref<Guy> _guy;
  engine::Ref<PlayerShooter> _playerShooter;
  engine::Ref<PlayerPathController> _playerPathController;
  engine::Ref<PlayerPathFollower> _playerPathFollower;
  engine::Ref<PlayerAimDisplay> _playerAimDisplay;
  engine::Ref<MyGameController> _gameController;
  engine::Ref<LevelDesign::StageController> _stageController;
};

}  // namespace Ostrel
