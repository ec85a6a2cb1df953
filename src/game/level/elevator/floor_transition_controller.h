#pragma once

#include "engine/scene/behaviour.h"

class IntVariable;

namespace Ostrel {

class CameraController;
class Elevator;
class EndStageTransition;
class PersoInput;
class PlayerPathController;

namespace LevelDesign {
class StageController;
}
namespace UI {
class BossDataDisplay;
}

/// Runs the hand-over between two floors: the ride up, the swap of floors behind a black screen, the wait for the
/// reward panel, and the arrival on the home page.
class FloorTransitionController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<FloorTransitionController>& type);
  static engine::Ref<FloorTransitionController> Instance();

  void InstantiateSingleton();
  void Init();

  /// Call it whenever the agent has been replaced, after the old one was marked for destruction.
  void FindReferences();
  void AfterFloorSpawn();

  /// With `skip` there is no ride.
  void StartUpFloorTransition(bool skip);

  /// True from the floor's end until the home page shows.
  bool IsHandingOver() const { return _isHandingOver; }

  /// Lets the hand-over go on from the reward panel. One that comes early is kept.
  void ContinueTransition() { _continueTransition = true; }
  bool CanContinueTransition() const { return _continueTransition; }

  /// On the boss floor the walk stays locked until the announcement is dismissed.
  void ShowBossAnnouncement();
  void PlayerLock();
  void PlayerUnLock();

  engine::Ref<EndStageTransition> endStageTransition;

 private:
  void OnWake() override;

  engine::Routine UpFloorTransitionSequence(bool skip);
  engine::Routine Depart(bool skip);
  engine::Routine Arrive();
  void HandOver();

  /// A riding agent is moved by the elevator alone.
  void SetAgentRiding(bool riding);

  engine::Ref<IntVariable> _currentFloorId;
  engine::Ref<UI::BossDataDisplay> _bossAnnouncementPanel;

  engine::Ref<LevelDesign::StageController> _stageController;
  engine::Ref<CameraController> _cam;
  engine::Ref<PlayerPathController> _player;
  engine::Ref<PersoInput> _playerInput;
  engine::Ref<engine::Transform> _playerParent;  ///< Where the agent returns to after a ride.
  engine::Ref<Elevator> _startElevator;
  engine::Ref<Elevator> _endElevator;
  bool _continueTransition = false;
  bool _isHandingOver = false;
  bool _isNextFloorReady = false;
};

}  // namespace Ostrel
