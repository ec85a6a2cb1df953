/*
 * Wakes the scene's controllers into their singletons, initialises them, sends the game home and
 * from then on filters requests to change the run. Each request is checked against the current
 * status, and mostly against the elevator hand-over, before it reaches `GameFlow::Event`, which
 * does the announcing. The controllers react through handlers of those events, so they must be
 * initialised before the first one is raised.
 */
#include "game/level/flow/my_game_controller.h"

#include "engine/runtime/application.h"
#include "game/analytics/advertising_controller.h"
#include "game/analytics/analytics_controller.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/pages/page_flow_controller.h"
#include "game/level/utilities/scene_instance.h"
#include "game/progression/screens/main_panel.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/upgrade/weapon_upgrade_controller.h"
#include "game/progression/wallet/wallet.h"

namespace Ostrel {
namespace {
// Puts this behaviour's waking ahead of the others, so that they can fetch the singletons in their
// own `OnWake`, as `MissionController` does with the wallet.
constexpr int kWakeOrder = -100;
constexpr int kFrameRate = 60;
// A height of 0 makes the panel vanish without deactivating it.
constexpr engine::Vec3 kFlattened{1, 0, 1};
}  // namespace

void MyGameController::Describe(engine::TypeBuilder<MyGameController>& type) {
  type.WakeOrder(kWakeOrder)
      .Operation("GoHome", &MyGameController::GoHome)
      .Operation("StartGame", &MyGameController::StartGame)
      .Operation("WinGame", &MyGameController::WinGame)
      .Operation("LooseGame", &MyGameController::LooseGame)
      .Operation("ResetGame", &MyGameController::ResetGame);
}

engine::Ref<MyGameController> MyGameController::Instance() { return SceneInstance<MyGameController>::Get(); }

void MyGameController::InstantiateSingleton() {
  SceneInstance<MyGameController>::Register(*this,
                                            "Singleton Warning :: An instance of MyGameController already exist !");
}

void MyGameController::OnWake() {
  // The saved record and guide state are loaded before any controller is looked up or registered.
  LoadRecordAndFitGuideState();

  _advertisingController = engine::FindObjectOfType<AdvertisingController>();
  _analyticsController = engine::FindObjectOfType<AnalyticsController>();
  _stageController = engine::FindObjectOfType<LevelDesign::StageController>();
  _wallet = engine::FindObjectOfType<Wallet>();
  _floorTransitionController = engine::FindObjectOfType<FloorTransitionController>();
  _pageFlowController = engine::FindObjectOfType<UI::PageFlowController>();
  _weaponUpgradeController = engine::FindObjectOfType<WeaponUpgradeController>();

  InstantiateSingleton();
  if (_analyticsController) _analyticsController->InstantiateSingleton();
  if (_stageController) _stageController->InstantiateSingleton();
  if (_wallet) _wallet->InstantiateSingleton();
  if (_floorTransitionController) _floorTransitionController->InstantiateSingleton();
  if (_pageFlowController) _pageFlowController->InstantiateSingleton();
}

void MyGameController::OnStart() {
  // This is also the order of their handlers. Analytics must read the floor's number before a win advances it, and the
  // floor must stand before the home page shows.
  if (_advertisingController) _advertisingController->Init();
  if (_analyticsController) _analyticsController->Init();
  if (_stageController) _stageController->Init();
  if (_wallet) _wallet->Init();
  if (_floorTransitionController) _floorTransitionController->Init();
  if (_pageFlowController) _pageFlowController->Init();
  if (_weaponUpgradeController) _weaponUpgradeController->Init();
  // Comes last because it raises the first home events, which the controllers have to be listening
  // for.
  Init();
}

void MyGameController::Init() {
  engine::Application::SetTargetFrameRate(kFrameRate);
  engine::Application::SetVSyncCount(0);
  // Passes the status test on a fresh start, when the status is still `Empty`.
  GoHome();
}

void MyGameController::GoHome() {
  if (GameFlow::Status() == GameFlowStatus::Home || IsHandingOver()) return;
  GameFlow::Event::GoHome();
  UIManager::Instance()->HideSkipButton();
}

// Any status but `Game` will do, so a new run can follow a win or a loss directly.
void MyGameController::StartGame() {
  if (GameFlow::Status() == GameFlowStatus::Game) return;
  GameFlow::Event::StartGame();
  UIManager::Instance()->mainPanel->GetTransform().SetLocalScale(kFlattened);
}

void MyGameController::WinGame() {
  if (IsFloorUndecided()) GameFlow::Event::WinGame();
}

void MyGameController::LooseGame() {
  if (!IsFloorUndecided()) return;
  const auto guide = UIManager::Instance()->guidPanel;
  // The guide is hidden before the loss is announced, and just in these two states.
  if (guide->State() == GUIDE_STATE::ONE || guide->State() == GUIDE_STATE::SIX) guide->HideGuidOne();
  GameFlow::Event::LooseGame();
}

// Abandons the run without an ad or a fail call, and leaves the status at `Home`.
void MyGameController::ResetGame() {
  if (IsFloorUndecided()) GameFlow::Event::RestGame();
}

bool MyGameController::IsHandingOver() const {
  // A scene without a transition controller counts as not handing over, so wins and losses still
  // get through.
  return _floorTransitionController && _floorTransitionController->IsHandingOver();
}

// The first result moves the status away from `Game`, so a second one in the same run fails this
// test: a loss arriving just after a win is dropped.
bool MyGameController::IsFloorUndecided() const {
  return GameFlow::Status() == GameFlowStatus::Game && !IsHandingOver();
}

}  // namespace Ostrel
