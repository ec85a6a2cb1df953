/*
 * Drives the change of floor as one coroutine, with a fade callback that swaps the floors while
 * the screen is black. The coroutine then waits for two flags that may come in either order: one
 * from HandOver once the new floor stands, one from ContinueTransition. AfterFloorSpawn renews the
 * elevator references during the swap, so Depart works with the old end elevator and Arrive with
 * the new start elevator.
 */
#include "game/level/elevator/floor_transition_controller.h"

#include "game/level/agent/perso_input.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/camera_settings.h"
#include "game/level/characters/character_animations.h"
#include "game/level/characters/character_model.h"
#include "game/level/elevator/elevator.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/flow/my_game_controller.h"
#include "game/level/hud/boss_data_display.h"
#include "game/level/pages/end_stage_transition.h"
#include "game/level/pages/page_flow_controller.h"
#include "game/level/utilities/scene_instance.h"
#include "game/level/variables/variable_ref.h"

namespace Ostrel {
namespace {

constexpr engine::Seconds kStepIn{0.33f};
constexpr engine::Seconds kDoorsClose{0.33f};
constexpr engine::Seconds kSettle{0.33f};
constexpr engine::Seconds kRise{0.3f};
constexpr engine::Seconds kBeforeDing{0.5f};
constexpr engine::Seconds kBeforeDoorsOpen{0.3f};
constexpr engine::Seconds kDoorsOpen{0.6f};
constexpr float kFadeInTime = 0.17f;
constexpr float kFadeOutTime = 0.6f;
constexpr float kFirstStepDistance = 0.1f;

}  // namespace

void FloorTransitionController::Describe(engine::TypeBuilder<FloorTransitionController>& type) {
  using Self = FloorTransitionController;
  type.Field("_currentFloorId", &Self::_currentFloorId)
      .Field("endStageTransition", &Self::endStageTransition)
      .Field("_bossAnnouncementPanel", &Self::_bossAnnouncementPanel)
      .Operation("StartUpFloorTransition", &Self::StartUpFloorTransition)
      .Operation("ContinueTransition", &Self::ContinueTransition)
      .Operation("PlayerLock", &Self::PlayerLock)
      .Operation("PlayerUnLock", &Self::PlayerUnLock);
}

engine::Ref<FloorTransitionController> FloorTransitionController::Instance() {
  return SceneInstance<FloorTransitionController>::Get();
}

void FloorTransitionController::InstantiateSingleton() {
  // Lets the registered object call this again without registering twice.
  if (Instance() == this) return;
  SceneInstance<FloorTransitionController>::Register(*this, "Instance of FloorTransitionController already exist !");
}

void FloorTransitionController::OnWake() {
  _stageController = LevelDesign::StageController::Instance();
  FindReferences();
}

void FloorTransitionController::Init() {
  // Needs the stage controller found in OnWake, and must precede the first spawn, or the elevator
  // references would stay empty.
  _stageController->AfterFloorSpawn.Add(this, &FloorTransitionController::AfterFloorSpawn);
}

void FloorTransitionController::FindReferences() {
  _cam = engine::FindObjectOfType<CameraController>();
  _player = engine::FindObjectOfType<PlayerPathController>();
  _playerInput = engine::FindObjectOfType<PersoInput>();
}

void FloorTransitionController::AfterFloorSpawn() {
  _startElevator = _stageController->GetStartElevator();
  _startElevator->SetFloorIndex(_currentFloorId->Value);
  _endElevator = _stageController->GetEndElevator();
  if (_endElevator) _endElevator->SetFloorIndex(_currentFloorId->Value);

  if (const auto model = _playerInput->GetComponentInChildren<CharacterAnimations>(engine::Inactive::Include)) {
    // LookAt takes a point, so the offset is taken from the model's own position: it faces against
    // the world's forward axis wherever it stands.
    model->GetTransform().LookAt(model->GetTransform().Position() - engine::kForward);
  }
}

void FloorTransitionController::StartUpFloorTransition(bool skip) {
  // A skip comes at the end of an advert, during which the agent may have been caught.
  if (skip && GameFlow::Status() == GameFlowStatus::Loose) {
    MyGameController::Instance()->GoHome();
    MyGameController::Instance()->StartGame();
  }
  // A call during a hand-over is dropped, because a second routine would share the flags and the
  // saved parent with the first.
  if (!_isHandingOver) StartRoutine(UpFloorTransitionSequence(skip));
}

engine::Routine FloorTransitionController::UpFloorTransitionSequence(bool skip) {
  _isHandingOver = true;
  // Clearing _continueTransition here as well would lose a continue that came early and leave the
  // wait below hanging.
  _isNextFloorReady = false;
  co_await Depart(skip);

  // The callback tests its reference, so a fade that ends after this object is gone does nothing.
  endStageTransition->TransitionIn(kFadeInTime, engine::kBlack, true, [self = engine::Ref(this)] {
    if (self) self->HandOver();
  });
  co_await engine::Until([this] { return _continueTransition && _isNextFloorReady; });
  // Used up here, or the next hand-over would pass its wait without a new continue.
  _continueTransition = false;
  _isHandingOver = false;
  co_await Arrive();

  // The follower is looked up anew at each check, since the agent may be replaced while this
  // waits. The panel goes once the walk has passed 0.1.
  co_await engine::Until(
      [this] { return _playerInput->GetComponent<PlayerPathFollower>()->DistanceTravelled() > kFirstStepDistance; });
  _bossAnnouncementPanel->HideAnim();
}

engine::Routine FloorTransitionController::Depart(bool skip) {
  UI::PageFlowController::Instance()->DispElevator();
  _player->Lock();
  _playerInput->SetIsHolding(true);
  _cam->SetLookAtTarget(_player->GetTransform());
  // Saved before the agent moves under an elevator; Arrive puts it back there.
  _playerParent = _player->GetTransform().Parent();
  // A skip still needs the lock, the saved parent and the riding state above and below, as
  // HandOver and Arrive run the same either way. Only the waits and the old elevator's movements
  // are left out.
  if (skip) {
    SetAgentRiding(true);
    co_return;
  }

  co_await kStepIn;
  _endElevator->Close();
  co_await kDoorsClose;
  co_await kSettle;
  SetAgentRiding(true);
  _player->GetTransform().SetParent(_endElevator->GetContainer());
  _endElevator->GoUp();
  co_await kRise;
}

void FloorTransitionController::HandOver() {
  // The old rooms, and the elevator that holds the agent, last until the end of the frame.
  _stageController->SpawnNextFloor();
  // Already the new floor's elevator, because AfterFloorSpawn ran during the spawn above. Moving
  // the agent now keeps it from being destroyed with the old one.
  _player->GetTransform().SetParent(_startElevator->GetContainer());
  _player->GetTransform().SetLocalPosition({0, 0, 0});
  // An elevator opens itself on wake, so the doors have to be shut again before it arrives.
  _startElevator->Close();
  _startElevator->FromGoUp();

  // The screen is black at this point, so the camera's jump to the new floor is not seen.
  _cam->Unlock();
  _cam->Reset();
  _cam->SnapPosition();
  _cam->SnapRotation();
  // Set last, because the waiting routine may go on to the arrival as soon as it sees this.
  _isNextFloorReady = true;
}

// The home page is up from here on, so the agent may be replaced and a run may start between any two steps.
engine::Routine FloorTransitionController::Arrive() {
  endStageTransition->TransitionOut(kFadeOutTime, engine::kBlack, true);
  UI::PageFlowController::Instance()->DispHome();
  co_await kBeforeDing;

  SetAgentRiding(false);
  _startElevator->Ding();
  _player->GetTransform().SetParent(_playerParent);
  _playerInput->SetIsHolding(false);
  co_await kBeforeDoorsOpen;

  _startElevator->Open();
  _player->Unlock();
  co_await kDoorsOpen;
}

void FloorTransitionController::SetAgentRiding(bool riding) {
  // The search includes inactive children, so a model that is switched off is found too.
  _playerInput->GetComponentInChildren<CharacterModel>(engine::Inactive::Include)->SetEnabled(!riding);
  _playerInput->GetComponentInChildren<CharacterAnimations>(engine::Inactive::Include)->SetEnabled(!riding);
  _playerInput->GetComponent<PlayerPathFollower>()->SetEnabled(!riding);
}

void FloorTransitionController::ShowBossAnnouncement() {
  // CurrentFloorId counts from 0, so the panel shows at 9, the tenth floor.
  if (_stageController->CurrentFloorId() != LevelDesign::kBossFloor) return _bossAnnouncementPanel->HideAnim();
  _bossAnnouncementPanel->NormalDisplayAnim();
  _player->Lock();
}

void FloorTransitionController::PlayerLock() {
  // The check makes repeated calls harmless to the lock: only the first one reaches Lock.
  if (!_player->IsLocked()) _player->Lock();
}

void FloorTransitionController::PlayerUnLock() {
  if (_player->IsLocked()) _player->Unlock();
}

}  // namespace Ostrel
