/*
 * Grants the floor's key as soon as the panel is enabled, then lets the player leave plainly or
 * watch an advert for more. The plain button appears after a delay and the advert button only if
 * an advert is ready; a layout with a toggle can route both choices through one draw button. Both
 * ways out end in Continue, but the advert way gets there only after the advert has been watched
 * to its end.
 */
#include "game/level/pages/end_game_panel.h"

#include "bridge/adverts/ad_manager.h"
#include "bridge/statistics/tj_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/level/elevator/endgame_continue.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/native_ad_manger.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/wallet/wallet.h"

namespace Ostrel {
namespace {

constexpr const char* kRewardedAdvert = "level_win_mfzs";
constexpr const char* kInterstitialAdvert = "level_win";
// Added to the one key granted on opening, so a watched advert makes 1 + 2 = 3, which is the
// label's factor when `rewardKey` is 1.
constexpr int kAdvertKeys = 2;
constexpr int kAdvertFactor = 3;
constexpr float kPlainRewardDelay = 2;

}  // namespace

void EndGamePanel::Describe(engine::TypeBuilder<EndGamePanel>& type) {
  type.Field("btnDraw", &EndGamePanel::btnDraw)
      .Field("btnNormal", &EndGamePanel::btnNormal)
      .Field("btnDouble", &EndGamePanel::btnDouble)
      .Field("tglChoose", &EndGamePanel::tglChoose)
      .Field("rewardKeyLabel", &EndGamePanel::rewardKeyLabel)
      .Field("rewardKey", &EndGamePanel::rewardKey)
      .Field("_floorTransitionController", &EndGamePanel::_floorTransitionController)
      .Field("_buildingIsComplete", &EndGamePanel::_buildingIsComplete)
      .Operation("DrawReward", &EndGamePanel::DrawReward)
      .Operation("DrawNormalReward", &EndGamePanel::DrawNormalReward)
      .Operation("DrawDoubleReward", &EndGamePanel::DrawDoubleReward)
      .Operation("Continue", &EndGamePanel::Continue);
}

void EndGamePanel::OnWake() {
  if (btnDraw) btnDraw->OnClick.Add(this, &EndGamePanel::DrawReward);
  btnNormal->OnClick.Add(this, &EndGamePanel::DrawNormalReward);
  btnDouble->OnClick.Add(this, &EndGamePanel::DrawDoubleReward);
  if (tglChoose) tglChoose->OnValueChanged.Add(this, &EndGamePanel::ChooseRewardType);
}

void EndGamePanel::OnEnable() {
  btnNormal->Owner().SetActive(false);
  btnDouble->Owner().SetActive(Zeph::ADManager::Instance()->IsAdReady(kRewardedAdvert));
  NativeAdManger::Instance()->OpenNativeAd();

  const auto record = GameDataManager::Instance();
  // Written to the record and saved at once, so the key is kept even if the panel is left without
  // a choice. The claims below must not grant it again.
  ++record->GetPlayerData().key;
  record->Save();

  // The tween serves as a timer: the button is inactive while it runs, and appears on completion.
  // The captured reference is tested because the button may be gone by then.
  engine::Tweens::ScaleX(btnNormal->GetTransform(), 1, kPlainRewardDelay).OnComplete([button = btnNormal] {
    if (button) button->Owner().SetActive(true);
  });
}

// A layout without the toggle counts as the plain choice.
bool EndGamePanel::IsAdvertChosen() const { return tglChoose && tglChoose->IsOn(); }

// Reads the toggle rather than the argument, so the label and DrawReward follow the same test.
// With `rewardKey` 1 it shows "x3" or "x1".
void EndGamePanel::ChooseRewardType(bool /*withAdvert*/) {
  rewardKeyLabel->SetText(fmt::format("x{}", IsAdvertChosen() ? rewardKey * kAdvertFactor : rewardKey));
}

void EndGamePanel::DrawReward() { IsAdvertChosen() ? DrawDoubleReward() : DrawNormalReward(); }

void EndGamePanel::DrawNormalReward() {
  Wallet::Instance()->AddKey(0);  // Shows the key that was granted on opening.
  Continue();
  Zeph::ADManager::Instance()->OpenAd(kInterstitialAdvert, {});
  NativeAdManger::Instance()->CloseNativeAd();
}

void EndGamePanel::DrawDoubleReward() {
  const auto adverts = Zeph::ADManager::Instance();
  // Asked again here, since readiness may have changed after OnEnable showed the button, and
  // DrawReward can come here without that button.
  if (!adverts->IsAdReady(kRewardedAdvert)) return UIManager::Instance()->PopTip("广告未准备好！请稍后在试！");
  // The advert may outlast the panel, so the callback holds a reference and does nothing once the
  // panel is gone.
  adverts->OpenAd(kRewardedAdvert, [self = engine::Ref(this)](bool completed) {
    if (self) self->OnAdvertEnded(completed);
  });
}

void EndGamePanel::OnAdvertEnded(bool completed) {
  // An advert broken off grants nothing and leaves the panel open, so the player can try again or
  // take the plain way.
  if (!completed) return UIManager::Instance()->PopTip("视频广告未播放完！");
  Wallet::Instance()->AddKey(kAdvertKeys);
  Continue();
  NativeAdManger::Instance()->CloseNativeAd();
  Zeph::TjManager::Instance()->TJCustomEvent("Video", kRewardedAdvert);
}

void EndGamePanel::Continue() { ContinueAfterFloor(*_buildingIsComplete, *_floorTransitionController); }

}  // namespace Ostrel
