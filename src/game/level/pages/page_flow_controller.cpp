/*
 * Switches the HUD between its pages as the game flow raises its events, and keeps the page now
 * shown. Each page handler plays an animator state, reports to analytics or the UI manager and
 * raises its own event for listeners such as the home view. The win page comes after a delay, and
 * the elevator page is not bound to an event here but shown by a direct call. A flag in the global
 * data carries the offer to skip from a loss to the next game page.
 */
#include "game/level/pages/page_flow_controller.h"

#include "engine/animation/animator.h"
#include "framework/core/runtime/sequence.h"
#include "game/analytics/analytics_controller.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/presentation/audio_manager.h"
#include "game/level/utilities/scene_instance.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/screens/native_ad_manger.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"

namespace Ostrel::UI {
namespace {

constexpr float kWinPageDelay = 1;

// Puts the player's highest weapon back after a trial. The exchange clears the flag, so going home
// again without a new trial does nothing.
void EndWeaponTrial() {
  if (!std::exchange(GlobalDate::Instance().tryWeapon, false)) return;
  const auto record = GameDataManager::Instance();
  const auto skinner = PlayerSkinner::Instance();
  // Comes before SetUseWeapon, so it is given the weapon in use until now. Weapons count from 1
  // and these lists from 0: level 3 is entry 2.
  UIManager::Instance()->RefreshPacksackWeaponInfo(record->GetUseWeapon() - 1);
  skinner->SetWeapon(skinner->_weaponData.at(record->GetHightLevel() - 1));
  record->SetUseWeapon(record->GetHightLevel());
}

// Hides the button whichever way the offer goes; only OfferSkipButton shows it. After a loss the
// flag is on, DispHome hides the button without touching the flag, and the next DispGame shows it.
void SetSkipOffered(bool offered) {
  GlobalDate::Instance().showSkipButton = offered;
  UIManager::Instance()->HideSkipButton();
}

}  // namespace

void Describe(engine::TypeBuilder<HUD_STATUS>& type) {
  using enum HUD_STATUS;
  type.Value("HOME", HOME).Value("GAME", GAME).Value("WIN", WIN).Value("LOOSE", LOOSE);
  type.Value("EMPTY", EMPTY).Value("ELEVATOR", ELEVATOR);
}

// The boss floor is never skippable, even while the offer stands.
void OfferSkipButton() {
  const bool isBossFloor = LevelDesign::StageController::Instance()->CurrentFloorId() >= LevelDesign::kBossFloor;
  if (GlobalDate::Instance().showSkipButton && !isBossFloor) UIManager::Instance()->ShowSkipButton();
}

void PageFlowController::Describe(engine::TypeBuilder<PageFlowController>& type) {
  type.Field("_animator", &PageFlowController::_animator)
      .Property("Status", &PageFlowController::Status)
      .Operation("HideUiPanels", &PageFlowController::HideUiPanels);
}

engine::Ref<PageFlowController> PageFlowController::Instance() { return SceneInstance<PageFlowController>::Get(); }

void PageFlowController::InstantiateSingleton() {
  SceneInstance<PageFlowController>::Register(*this,
                                              "Singleton Warning :: An instance of PageFlowController already exist !");
}

void PageFlowController::OnWake() {
  // Ahead of every handler added at the start: by the time the win page shows, the numbers are the next building's.
  GameFlow::Event::BeforeWinGame().Add(this, [] { UIManager::Instance()->LevelSueccessStat(); });
}

void PageFlowController::Init() {
  GameFlow::Event::OnGoHome().Add(this, &PageFlowController::DispHome);
  GameFlow::Event::OnStartGame().Add(this, &PageFlowController::DispGame);
  GameFlow::Event::OnWinGame().Add(this, &PageFlowController::DispWinSoon);
  GameFlow::Event::OnLooseGame().Add(this, &PageFlowController::DispLoose);
}

// The status is set before the callers raise their page event, so listeners already read the new
// page.
void PageFlowController::Show(HUD_STATUS page, const char* state) {
  _animator->Play(state);
  _status = page;
}

void PageFlowController::DispHome() {
  Show(HUD_STATUS::HOME, "HomeState");
  AudioManager::Instance()->StartBgm();
  AnalyticsController::Instance()->OpenHomeUi();
  OnDispHome.Raise();
  UIManager::Instance()->GoHome();
  UIManager::Instance()->HideSkipButton();
  NativeAdManger::Instance()->CloseNativeAd();
  // Ends a trial on every return home, whether the run was won, lost or left.
  EndWeaponTrial();
}

void PageFlowController::DispGame() {
  engine::Log::Info("DispGame  ====================");
  const auto hub = UIManager::Instance();
  // The guide is checked before the page changes; in state SIX a new game starts it again from its
  // first step.
  if (hub->guidPanel->State() == GUIDE_STATE::SIX) hub->guidPanel->StartGuideOne();
  Show(HUD_STATUS::GAME, "GameState");
  AnalyticsController::Instance()->OpenGameUi();
  OnDispGame.Raise();
  OfferSkipButton();
  hub->LevelEnterStat();
}

void PageFlowController::DispElevator() {
  const auto hub = UIManager::Instance();
  if (hub->guidPanel->State() == GUIDE_STATE::SIX) hub->guidPanel->EndGuideSix();
  Show(HUD_STATUS::ELEVATOR, "UiElevatorState");
  OnDispElevator.Raise();
  // Counts a floor passed within the building. The floor that wins the game is counted by the
  // handler added in OnWake, so DispWin does not report it.
  hub->LevelSueccessStat();
  SetSkipOffered(false);
}

void PageFlowController::DispWinSoon() {
  Corvana::Services::DevTools::Sequence::Run(
      [self = engine::Ref(this)] {
        // The game may go home within the delay, and the win page must not then cover the home
        // page; the controller itself may also be gone.
        if (self && GameFlow::Status() == GameFlowStatus::Win) self->DispWin();
      },
      kWinPageDelay);
}

void PageFlowController::DispWin() {
  Show(HUD_STATUS::WIN, "WinState");
  AnalyticsController::Instance()->OpenWinUi();
  OnDispWin.Raise();
  SetSkipOffered(false);
}

void PageFlowController::DispLoose() {
  AudioManager::Instance()->StartLose();
  Show(HUD_STATUS::LOOSE, "LooseState");
  AnalyticsController::Instance()->OpenLooseUi();
  OnDispLoose.Raise();
  // Only a loss makes the offer. Reaching the elevator or the win page withdraws it.
  SetSkipOffered(true);
}

// Leaves the status alone, so it still names the last page shown.
void PageFlowController::HideUiPanels() { _animator->SetTrigger(HideTrigger); }

}  // namespace Ostrel::UI
