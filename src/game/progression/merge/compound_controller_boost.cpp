/*
 * Runs the timed boost that multiplies the merge grid's income and merges tiles by itself while it
 * lasts. A press on the button is paid with keys or an advert, depending on the stored count of
 * boosts; both ways lead to StartBoost, and AutoCompound then counts the time down and ends it.
 * The flag and the seconds left live in GlobalDate, the count in GameDataManager. Price and factor
 * are derived from these, so the labels have to be redrawn after the flag or the count changes.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "bridge/adverts/ad_manager.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/rewarded_advert.h"
#include "game/progression/widgets/visibility.h"

namespace {

constexpr char kPlacement[] = "double_mfzs";
constexpr int kBoostSeconds = 60;

int BoostsToday() { return GameDataManager::Instance()->GetDoubleEarnintgCount(); }

/// What the running boost pays or, while none runs, what the next one will: each boost is counted as it starts.
int ShownBoostFactor() {
  return MergeEconomy::BoostFactor(BoostsToday() + (GlobalDate::Instance().doubleEarning ? 0 : 1));
}

}  // namespace

int CompoundController::GetDoubleEarningPrice() { return MergeEconomy::BoostPrice(BoostsToday()); }

// The advert price is -1, so the test for a positive price keeps an advert boost from passing as
// one that any number of keys can pay.
bool CompoundController::CanPayBoostWithKeys() {
  const int price = GetDoubleEarningPrice();
  return price > 0 && price <= GameDataManager::Instance()->GetKeyCount();
}

// The running boost is already in the count, so the first one (count 1) doubles an income and the
// second (count 2) triples it.
LargeNum CompoundController::Boosted(LargeNum income) {
  if (GlobalDate::Instance().doubleEarning)
    income.Multiply(static_cast<double>(MergeEconomy::BoostFactor(BoostsToday())));
  return income;
}

void CompoundController::ResumeBoost() {
  ShowDoubleEarningInfo();
  // A missing start time becomes 0 and is turned away by the range check below. With 20 seconds
  // gone, the boost goes on with 40.
  const std::int64_t elapsed = GlobalDate::SecondsSinceDoubleEarning().value_or(0);
  if (elapsed < 1 || elapsed >= kBoostSeconds) return;
  GlobalDate& global = GlobalDate::Instance();
  global.doubleEarningTime = static_cast<float>(kBoostSeconds - elapsed);
  ShowBoostRunning(true);
  ShowBoostSeconds(global.doubleEarningTime);
}

void CompoundController::StartBoost() {
  GlobalDate::SetDoubleEarningTime();
  GlobalDate& global = GlobalDate::Instance();
  global.doubleEarningTime += kBoostSeconds;
  ShowBoostRunning(true);
  ShowBoostSeconds(std::floor(global.doubleEarningTime));
}

void CompoundController::ShowBoostRunning(bool running) {
  // Set before the labels are drawn, because ShownBoostFactor reads this flag to choose between
  // the running boost and the next.
  GlobalDate::Instance().doubleEarning = running;
  SetShown(normalEarning, !running);
  SetShown(doubleEarning, running);
  SetShown(dounleEarningTimeLabel, running);
  btnDoubleEarning->SetInteractable(!running);
  if (running) {
    Hide(doubleEarningPric, doubleEarningLookAd);
    ShowBoostFactor();
  } else {
    ShowDoubleEarningInfo();
  }
}

void CompoundController::ShowBoostSeconds(float seconds) {
  dounleEarningTimeLabel->SetText(fmt::format("{} S", static_cast<int>(seconds)));
}

void CompoundController::ShowBoostFactor() {
  const int factor = ShownBoostFactor();
  doubleEarningLabel->SetText(fmt::format("{}倍收益合成", factor));
  doubleEarningFactorLabel->SetText(fmt::format("x{}", factor));
}

void CompoundController::ShowDoubleEarningInfo() {
  // With no advert to play, the count moves past the advert step: from 2, priced -1, to 3, priced
  // 5 keys. The price is therefore read again below.
  if (GetDoubleEarningPrice() == MergeEconomy::kAdvertPrice && !RewardedAdvert::IsReady(kPlacement))
    _gamedata->SetDoubleEarnintgCount();
  const int price = GetDoubleEarningPrice();
  ShowBoostFactor();
  SetShown(doubleEarningPric, price > 0);
  SetShown(doubleEarningLookAd, price <= 0);
  if (price > 0) doubleEarningPricLabel->SetText(std::to_string(price));
}

void CompoundController::OnClickDoubleEarning() {
  if (const int price = GetDoubleEarningPrice(); price > 0) {
    UseKeyOpenDoubleEarning(price);
  } else {
    LookAdOpenDoubleEarning();
  }
}

void CompoundController::UseKeyOpenDoubleEarning(int keys) {
  if (!Ostrel::Wallet::Instance()->PayKey(keys)) return UIManager::Instance()->PopTip("钥匙不足！");
  if (const auto guide = UIManager::Instance()->guidPanel; guide->State() == GUIDE_STATE::THREE) guide->EndGuideThree();
  StartBoost();
  _gamedata->SetDoubleEarnintgCount();
  // StartBoost drew the factor from the old count. For the second boost it showed x2, and only
  // now, with the count at 2, does the label say x3.
  ShowBoostFactor();
  ShowEarnings();
}

void CompoundController::LookAdOpenDoubleEarning() {
  if (RewardedAdvert::IsReady(kPlacement)) {
    Zeph::ADManager::Instance()->OpenAd(
        kPlacement, [self = engine::Ref(this)](bool completed) { self->OnBoostAdvertEnded(completed); });
    return;
  }
  UIManager::Instance()->PopTip("广告未准备好！");
  _gamedata->SetDoubleEarnintgCount();
  ShowDoubleEarningInfo();
}

void CompoundController::OnBoostAdvertEnded(bool completed) {
  // Counting comes first here, so the factor that StartBoost draws is already the right one.
  _gamedata->SetDoubleEarnintgCount();
  if (completed) {
    StartBoost();
    ShowEarnings();
  } else {
    UIManager::Instance()->PopTip("广告未观看完整！");
    // The advert is used up all the same, and the next press costs keys.
    ShowDoubleEarningInfo();
  }
}

void CompoundController::AutoCompound() {
  GlobalDate& global = GlobalDate::Instance();
  if (!global.doubleEarning) return;
  // The clamp makes the countdown land on exactly 0, which the comparison below relies on.
  global.doubleEarningTime = std::max(0.0f, global.doubleEarningTime - engine::Time::Delta());
  ShowBoostSeconds(std::ceil(global.doubleEarningTime));
  if (global.doubleEarningTime == 0) return ShowBoostRunning(false);

  const GameDataManager::Transaction transaction;
  bool merged = false;
  // Going upwards, a result already standing in its slot can be paired again at its own level. The
  // bound keeps results at or below hightWeaponLevel.
  for (int level = 1; level < global.hightWeaponLevel; ++level) merged |= MergePairs(level);
  if (merged) ShowEarnings();
}

bool CompoundController::MergePairs(int level) {
  std::vector<engine::Ref<CompoundGrid>>& slots = _mergeSlots;
  slots.clear();
  for (const auto& slot : grids) {
    if (slot->weapon && slot->weapon->weaponLevel == level && !slot->weapon->IsBusy()) slots.push_back(slot);
  }
  // Of five free tiles, four go, the first two slots get the results and the fifth tile stays.
  const std::size_t pairs = slots.size() / 2;
  for (std::size_t i = 0; i < 2 * pairs; ++i) slots[i]->weapon->DerstorySpriteObj();
  for (std::size_t i = 0; i < pairs; ++i) PlaceRaisedTile(level + 1, *slots[i], false);
  return pairs > 0;
}
