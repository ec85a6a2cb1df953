/*
 * Gives the rest of the game one place for toasts, the exit dialogue, publisher pages, rewards and
 * level statistics, mostly by forwarding to other singletons. The parts with state of their own
 * are the toasts, which remember the last text and its time, and the exit panel, which remembers
 * the walk it locked so that CancelExit can release it. Level statistics keep three high-water
 * marks in the preferences, one each for entering, finishing and failing, and a level at or below
 * its mark is only logged.
 */
#include "game/progression/screens/ui_manager.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "bridge/adverts/ad_manager.h"
#include "bridge/core/core_manager.h"
#include "bridge/statistics/tj_manager.h"
#include "bridge/store/pay_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/host.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/game_flow.h"
#include "game/level/guards/enemy_hp_controller.h"
#include "game/level/hacking/hacking_trigger.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/backpack/ui_control_scroll_flow.h"
#include "game/progression/backpack/ui_control_scroll_flow_item.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/screens/main_panel.h"
#include "game/progression/screens/native_ad_manger.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/wallet/large_num.h"
#include "game/progression/wallet/money_particles.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/visibility.h"

namespace {

// Both delays count from the toast's creation: it rises until 0.3 s, rests until 0.5 s, then rises
// further while fading until 0.8 s, when it is destroyed.
constexpr float kToastMoveSeconds = 0.3f;
constexpr float kToastLeaveDelay = 0.5f;
constexpr float kToastRestY = 200;
constexpr float kToastEndY = 300;
constexpr float kToastEndAlpha = 0.3f;

constexpr float kRewardCountUpSeconds = 0.13f;

constexpr char kEnterKey[] = "levelEnter";
constexpr char kFinishKey[] = "levelFinish";
constexpr char kFailKey[] = "levelFail";

int LevelNumber() {
  const auto stage = Ostrel::LevelDesign::StageController::Instance();
  return Ostrel::LevelDesign::LevelNumber(stage->BuildingReachedPublicFormatRef->Value,
                                          stage->CurrentFloorIdRef->Value);
}

std::string LevelName(int level) { return fmt::format("L_{}", level); }

}  // namespace

void UIManager::Describe(engine::TypeBuilder<UIManager>& type) {
  // Derived from GuidePanel's order, so the two keep their relative place if that constant
  // changes.
  type.WakeOrder(GuidePanel::kWakeOrder + 1)
      .Field("EnemyHpController", &UIManager::EnemyHpController)
      .Field("pcaksackPanel", &UIManager::pcaksackPanel)
      .Field("mainPanel", &UIManager::mainPanel)
      .Field("moneyParticles", &UIManager::moneyParticles)
      .Field("guidPanel", &UIManager::guidPanel)
      .Field("p_tip", &UIManager::p_tip)
      .Field("p_goodTip", &UIManager::p_goodTip)
      .Field("skipButton", &UIManager::skipButton)
      .Field("exitPanel", &UIManager::exitPanel)
      .Field("hack", &UIManager::hack)
      .Operation("PopTip", &UIManager::PopTip)
      .Operation("PopGoodTip", &UIManager::PopGoodTip)
      .Operation("GoHome", &UIManager::GoHome)
      .Operation("ShowSkipButton", &UIManager::ShowSkipButton)
      .Operation("HideSkipButton", &UIManager::HideSkipButton)
      .Operation("SkipLevel", &UIManager::SkipLevel)
      .Operation("UnLockShopSkin", &UIManager::UnLockShopSkin)
      .Operation("StopHacking", &UIManager::StopHacking)
      .Operation("OpenPrivacyPolicy", &UIManager::OpenPrivacyPolicy)
      .Operation("OpenUserAgreementByWeb", &UIManager::OpenUserAgreementByWeb)
      .Operation("OpenMoreGame", &UIManager::OpenMoreGame)
      .Operation("OpenPlaqueAd", &UIManager::OpenPlaqueAd)
      .Operation("AskToExit", &UIManager::AskToExit)
      .Operation("OnCloseGame", &UIManager::OnCloseGame)
      .Operation("GetTjEnterLevel", &UIManager::GetTjEnterLevel)
      .Operation("GetTjFinishLevel", &UIManager::GetTjFinishLevel)
      .Operation("GetTjFailLevel", &UIManager::GetTjFailLevel);
}

void UIManager::OnWake() { pcaksackPanel->Init(); }

void UIManager::OnUpdate() {
  if (engine::Input::WasPressed(engine::Key::Back)) AskToExit();
}

// Time spent in the background counts against a running double-earning boost. Pausing stamps the
// local time, and resuming subtracts the whole seconds since then: 90.7 s away takes off 90.
void UIManager::OnPause(bool paused) {
  GlobalDate& global = GlobalDate::Instance();
  if (paused) {
    global.pauseTime = engine::Time::LocalNow();
  } else if (global.pauseTime && global.doubleEarning) {
    const auto away =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Time::LocalNow() - *global.pauseTime).count();
    // The local clock can be set back while the game is paused; a negative span would lengthen the
    // boost, so it is ignored.
    if (away > 0) global.doubleEarningTime -= static_cast<float>(away);
  }
}

void UIManager::PopTip(const std::string& text) { Pop(p_tip, text); }

void UIManager::PopGoodTip(const std::string& text) { Pop(p_goodTip, text); }

// Both kinds of toast share the remembered text and time, so the same text is also held back when
// it comes through the other shape. A held-back call does not renew the time: a caller that
// repeats a text every frame gets a new toast about every 0.3 s, not just one.
void UIManager::Pop(const engine::Ref<engine::SceneObject>& shape, const std::string& text) {
  if (text == cur_tip && engine::Time::Now() - cur_time < kToastMoveSeconds) return;
  cur_tip = text;
  cur_time = engine::Time::Now();

  // The copy goes under the shape's own parent, so it starts in the same layout space. Its label
  // is looked up among inactive objects too, because the copy is not shown until its text is set.
  const engine::Ref<engine::SceneObject> toast = engine::Instantiate(shape, shape->GetTransform().Parent());
  toast->GetComponentInChildren<engine::Label>(engine::Inactive::Include)->SetText(text);
  Show(toast);
  engine::RectTransform& rect = *toast->GetTransform().AsRect();
  engine::Tweens::AnchoredMoveY(rect, kToastRestY, kToastMoveSeconds);
  engine::Tweens::Fade(toast->GetComponent<engine::Image>(), kToastEndAlpha, kToastMoveSeconds)
      .SetDelay(kToastLeaveDelay);
  // This move ends together with the fade, so destroying the toast here cuts neither short. The
  // lambda holds its own reference, as the local one is gone by then.
  engine::Tweens::AnchoredMoveY(rect, kToastEndY, kToastMoveSeconds).SetDelay(kToastLeaveDelay).OnComplete([toast] {
    engine::Destroy(toast);
  });
}

void UIManager::GoHome() {
  Ostrel::GameFlow::SetStatus(GameFlowStatus::Home);
  mainPanel->GetTransform().SetLocalScale(engine::Vec3(1));
}

void UIManager::ShowSkipButton() { Show(skipButton); }

void UIManager::HideSkipButton() { Hide(skipButton); }

// The reference is empty while the agent stands in no hack zone, and the call then does nothing.
void UIManager::StopHacking() {
  if (hack) hack->StopHackingPhase({});
}

void UIManager::OpenPrivacyPolicy() { Zeph::CoreManager::Instance()->OpenPrivacyPolicy(); }

void UIManager::OpenUserAgreementByWeb() { Zeph::CoreManager::Instance()->OpenUserAgreementNoCompany(); }

void UIManager::OpenMoreGame() { Zeph::PayManager::Instance()->OpenMoreGame(); }

void UIManager::OpenPlaqueAd(const std::string& advert) { Zeph::ADManager::Instance()->OpenAd(advert); }

void UIManager::AskToExit() {
  if (Zeph::PayManager::Instance()->IsSupportExit()) {
    engine::Log::Info("---IsSupportExit");
    Zeph::PayManager::Instance()->OpenExitGame();
  } else {
    engine::Log::Info("---Not SupportExit");
    Show(exitPanel);
    // Only a walk that is still free gets locked. Pressing back again with the panel open finds it
    // locked and leaves the remembered walk and count untouched, and a walk locked by something
    // else is never recorded as ours.
    if (const auto walk = engine::FindObjectOfType<Ostrel::PlayerPathController>(); walk && !walk->IsLocked()) {
      Ostrel::FloorTransitionController::Instance()->PlayerLock();
      _lockedWalk = walk;
      // Read after PlayerLock, so the count includes our own request. CancelExit compares against
      // it, and any later request makes the two differ.
      _lockRequests = walk->LockRequests();
    }
    OpenPlaqueAd("exit_game");
  }
  // Runs for both kinds of dialogue, so the native advert is closed under the host's as well as
  // under our panel.
  NativeAdManger::Instance()->OpenNoYsView();
}

// The exchange empties the remembered walk first, so a second cancel does nothing. If we locked at
// a count of 3 and something else then raised it to 4, the walk stays locked for that other
// holder.
void UIManager::CancelExit() {
  const auto walk = std::exchange(_lockedWalk, {});
  if (walk && walk->LockRequests() == _lockRequests) Ostrel::FloorTransitionController::Instance()->PlayerUnLock();
}

// On a host the Java process is ended with status 0; without one the engine's own quit is used.
void UIManager::OnCloseGame() {
  if (engine::Host* host = engine::CurrentHost()) {
    host->Call("java.lang.System", "exit", {0});
  } else {
    engine::Application::Quit();
  }
}

// The wallet is credited before the display starts, so the short count-up runs towards the new
// total.
void UIManager::RewardAddMoney(const LargeNum& amount) {
  Ostrel::Wallet::Instance()->AddGold(amount);
  Ostrel::Wallet::Instance()->UpdateGoldDisplay(kRewardCountUpSeconds);
}

void UIManager::SetPlayerDamage() {
  EnemyHpController->SetPlayerDamage(Armoury::WeaponOfLevel(GameDataManager::Instance()->GetHightLevel())->Damage);
}

// Either card may fall outside the list and is then skipped: index -1 refreshes only card 0, and
// the last index refreshes only itself.
void UIManager::RefreshPacksackWeaponInfo(int index) {
  const auto carousel = pcaksackPanel->weaponEnhance;
  for (const int card : {index, index + 1}) {
    if (card >= 0 && card < std::ssize(carousel->SItems)) carousel->SItems[card]->Init(carousel, card);
  }
}

// The mark is compared with >=, so it covers all lower levels too. With a mark of 7, entering
// level 5 or 7 again is only logged, while entering 8 is reported and moves the mark to 8.
void UIManager::LevelEnterStat() {
  const int level = LevelNumber();
  if (GetTjEnterLevel() >= level) return engine::Log::Info(fmt::format("重复进入关卡 不统计：{}", level));
  Zeph::TjManager::Instance()->StartLevel(LevelName(level));
  engine::Log::Info(fmt::format("进入关卡: L_{}", level));
  SetTjEnterLevel(level);
}

void UIManager::LevelSueccessStat() {
  const int level = LevelNumber();
  if (GetTjFinishLevel() >= level) return engine::Log::Info(fmt::format("重复完成关卡 不统计：{}", level));
  Zeph::TjManager::Instance()->FinishLevel(LevelName(level), "");
  engine::Log::Info(fmt::format("完成关卡: L_{}", level));
  SetTjFinishLevel(level);
  // A finished level also counts as failed for the statistics, so losing on it in a later replay
  // is not reported. The mark for failing alone leaves the finish mark as it was, so a level can
  // be failed first and finished later, with both reported.
  SetTjFailLevel(level);
}

void UIManager::LevelFailStat() {
  const int level = LevelNumber();
  if (GetTjFailLevel() >= level) return engine::Log::Info(fmt::format("重复关卡失败 不统计：{}", level));
  Zeph::TjManager::Instance()->FailLevel(LevelName(level), "");
  engine::Log::Info(fmt::format("失败关卡: L_{}", level));
  SetTjFailLevel(level);
}

int UIManager::GetTjEnterLevel() const { return engine::Preferences::GetInt(kEnterKey); }
void UIManager::SetTjEnterLevel(int level) { engine::Preferences::SetInt(kEnterKey, level); }
int UIManager::GetTjFinishLevel() const { return engine::Preferences::GetInt(kFinishKey); }
void UIManager::SetTjFinishLevel(int level) { engine::Preferences::SetInt(kFinishKey, level); }
int UIManager::GetTjFailLevel() const { return engine::Preferences::GetInt(kFailKey); }
void UIManager::SetTjFailLevel(int level) { engine::Preferences::SetInt(kFailKey, level); }
