/*
 * Keeps the merge grid in step with the saved record: it rebuilds the tiles on waking, sells new
 * ones for gold or keys, places merged ones and totals their income. A quick buy finds a free
 * slot, takes the payment, then creates the tile and works out the next offer in CompleteQuickBuy.
 * A merged tile comes in through UpWeaponLevel; when its level is a new best, ReachLevel raises
 * the record, may open a slot and resets the offer before the tile is created. The income shown is
 * a sum over the tiles, so a change to them needs a ShowEarnings afterwards.
 */
#include "game/progression/merge/compound_controller.h"

#include <algorithm>
#include <string>

#include "engine/animation/tween.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/store/data_save.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/compound_upgrade_panel.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/tutorial/guide_manager.h"
#include "game/progression/tutorial/guide_panel.h"
#include "game/progression/tutorial/guide_state.h"
#include "game/progression/wallet/wallet.h"
#include "game/progression/widgets/visibility.h"

using Corvana::Services::CustomUserData::DataSave;

namespace {

constexpr char kQuickCountKey[] = "QuickCount";
constexpr int kLastQuickCount = 3;
constexpr float kBuyLockSeconds = 0.2f;

constexpr int kRows = 3;
constexpr int kFewestColumns = 2;
// Reached at highest level 4, as showGridsCount runs one ahead of that level.
constexpr int kSlotsForBackpackLesson = 5;

}  // namespace

void CompoundController::Describe(engine::TypeBuilder<CompoundController>& type) {
  type.Field("trashCan", &CompoundController::trashCan)
      .Field("spriteobj", &CompoundController::spriteobj)
      .Field("upgradePanel", &CompoundController::upgradePanel)
      .Field("breakPanel", &CompoundController::breakPanel)
      .Field("quickBytWeaponLevel", &CompoundController::quickBytWeaponLevel)
      .Field("quickBuyWeaponLevelLable", &CompoundController::quickBuyWeaponLevelLable)
      .Field("quickBuyWeaponPriceLable", &CompoundController::quickBuyWeaponPriceLable)
      .Field("quickKeyBuyWeaponLevelLable", &CompoundController::quickKeyBuyWeaponLevelLable)
      .Field("quickBuyWeaponicon", &CompoundController::quickBuyWeaponicon)
      .Field("quickKeyBuyWeaponicon", &CompoundController::quickKeyBuyWeaponicon)
      .Field("btnDoubleEarning", &CompoundController::btnDoubleEarning)
      .Field("btnQuickBuy", &CompoundController::btnQuickBuy)
      .Field("buyKey", &CompoundController::buyKey)
      .Field("buyMoney", &CompoundController::buyMoney)
      .Field("normalEarning", &CompoundController::normalEarning)
      .Field("doubleEarning", &CompoundController::doubleEarning)
      .Field("doubleEarningPric", &CompoundController::doubleEarningPric)
      .Field("doubleEarningLookAd", &CompoundController::doubleEarningLookAd)
      .Field("doubleEarningLabel", &CompoundController::doubleEarningLabel)
      .Field("doubleEarningFactorLabel", &CompoundController::doubleEarningFactorLabel)
      .Field("doubleEarningPricLabel", &CompoundController::doubleEarningPricLabel)
      .Field("shouyi", &CompoundController::shouyi)
      .Field("shouyi2", &CompoundController::shouyi2)
      .Field("dounleEarningTimeLabel", &CompoundController::dounleEarningTimeLabel)
      .Field("panel", &CompoundController::panel)
      .Field("gridLayout", &CompoundController::gridLayout)
      .Field("curConstraintCount", &CompoundController::curConstraintCount)
      .Field("maxConstraintCount", &CompoundController::maxConstraintCount)
      .Field("showGridsCount", &CompoundController::showGridsCount)
      .Field("maxShowGridsCount", &CompoundController::maxShowGridsCount)
      .Field("grids", &CompoundController::grids)
      .Field("quickCount", &CompoundController::quickCount)
      .Operation("AddKeyBuyWeapon", &CompoundController::AddKeyBuyWeapon)
      .Operation("OnClickDoubleEarning", &CompoundController::OnClickDoubleEarning)
      .Operation("GetDoubleEarningPrice", &CompoundController::GetDoubleEarningPrice)
      .Operation("AddShowGrid", static_cast<bool (CompoundController::*)(int)>(&CompoundController::AddShowGrid));
}

void CompoundController::OnWake() {
  _gamedata = GameDataManager::Instance();
  // One slot more than the highest level, up to the maximum: level 1 opens 2 slots, level 5 opens
  // 6.
  showGridsCount = std::min(_gamedata->GetHightLevel() + 1, maxShowGridsCount);
  // Holds a stored value inside the cycle of 0 to 3 that CompleteQuickBuy walks through.
  quickCount = std::clamp(DataSave::Get<int>(kQuickCountKey, 1), 0, kLastQuickCount);
  btnQuickBuy->OnClick.Add(this, [this] { AddShowGrid(); });
  // The boost comes back before InitCompoundGrid, which ends in ShowEarnings and so already shows
  // the boosted sum.
  ResumeBoost();
  InitCompoundGrid();
  RefreshLayoutView();
}

void CompoundController::InitCompoundGrid() {
  const GameDataManager::Transaction transaction;
  for (const auto& slot : grids) {
    const int level = _gamedata->GetWeaponLevelForGrid(slot->index);
    // A saved level under 1 marks an empty slot. Passing over slots that hold a tile lets this run
    // again without doubling them.
    if (level >= 1 && !slot->weapon) slot->CreatSpriteObj(spriteobj, level, false, false, false);
  }
  ShowEarnings();
}

void CompoundController::RefreshLayoutView() {
  // Up to 6 slots keep 2 columns, 7 or 8 give 3, and 9 gives 4. The next line caps larger counts
  // at maxConstraintCount.
  const int columns = showGridsCount > kRows * kFewestColumns ? showGridsCount / kRows + 1 : kFewestColumns;
  curConstraintCount = std::min(maxConstraintCount, columns);
  gridLayout->SetColumns(curConstraintCount);
  for (int i = 0; i < showGridsCount; ++i) Show(grids.at(i));
}

engine::Ref<CompoundGrid> CompoundController::GetNoSpritObjGrild() const {
  for (int i = 0; i < showGridsCount; ++i) {
    if (!grids[i]->weapon) return grids[i];
  }
  return {};
}

engine::Ref<CompoundGrid> CompoundController::FreeSlotOrComplain() const {
  const engine::Ref<CompoundGrid> slot = GetNoSpritObjGrild();
  if (!slot) {
    engine::Log::Error("没有空位");
    UIManager::Instance()->PopTip("没有空位！");
  }
  return slot;
}

int CompoundController::TileCount() const {
  return static_cast<int>(std::ranges::count_if(grids, [](const auto& slot) { return slot->weapon != nullptr; }));
}

bool CompoundController::IsReadyForBackpackLesson() const { return showGridsCount >= kSlotsForBackpackLesson; }

void CompoundController::InitQuickBuy() {
  const int best = MergeEconomy::BestLevelOnSale(_gamedata->GetHightLevel());
  const int count = _gamedata->GetWeaponBuyCount(best);
  const bool grownDear = best > MergeEconomy::kLastStarterLevel && count > MergeEconomy::kKeyPurchaseCount;
  // Once the best level on sale has grown dear, the offer drops quickCount levels below it: a dear
  // best of 12 with quickCount 2 offers 10, and quickCount 0 offers the best itself.
  quickBytWeaponLevel = grownDear ? best - quickCount : best;
  ShowQuickInfo();
}

void CompoundController::ShowQuickInfo() {
  const int level = quickBytWeaponLevel;
  const bool costsKeys = MergeEconomy::CostsKeys(level, _gamedata->GetWeaponBuyCount(level));
  SetShown(buyKey, costsKeys);
  SetShown(buyMoney, !costsKeys);
  quickBuyWeaponPriceLable->SetText(GetWeaponPrice(level).ToShortString());
  for (const auto& label : {quickBuyWeaponLevelLable, quickKeyBuyWeaponLevelLable})
    label->SetText(std::to_string(level));
  for (const auto& icon : {quickBuyWeaponicon, quickKeyBuyWeaponicon})
    icon->SetSprite(Armoury::WeaponOfLevel(level)->Icon);
}

// Depends on the level's stored buy count, which a quick buy updates, so a price read before a
// purchase is stale after it.
LargeNum CompoundController::GetWeaponPrice(int level) {
  return MergeEconomy::Price(level, GameDataManager::Instance()->GetWeaponBuyCount(level),
                             Armoury::WeaponOfLevel(level)->c2);
}

void CompoundController::AddShowGrid() {
  // The tutorial reacts to the press itself, before it is known whether the purchase goes through.
  const auto guide = UIManager::Instance()->guidPanel;
  if (guide->State() == GUIDE_STATE::TWO) guide->StartGuideCompound();
  if (guide->State() == GUIDE_STATE::THREE) guide->StartGuideDouble();

  // The slot is found before paying, so a full grid costs nothing.
  const engine::Ref<CompoundGrid> slot = FreeSlotOrComplain();
  if (!slot) return;
  if (!Ostrel::Wallet::Instance()->Pay(GetWeaponPrice(quickBytWeaponLevel))) {
    UIManager::Instance()->PopTip("金钱不足！");
    if (guide->State() == GUIDE_STATE::TWO) guide->KeepBuyButtonOpen();
    return;
  }
  btnQuickBuy->SetInteractable(false);
  // The tween serves as a timer that keeps the button locked for kBuyLockSeconds. Its callback
  // holds the button, not the controller.
  engine::Tweens::ScaleX(btnQuickBuy->GetTransform(), 1, kBuyLockSeconds).OnComplete([button = btnQuickBuy] {
    button->SetInteractable(true);
  });
  CompleteQuickBuy(*slot);
}

void CompoundController::AddKeyBuyWeapon() {
  const engine::Ref<CompoundGrid> slot = FreeSlotOrComplain();
  if (!slot) return;
  if (!Ostrel::Wallet::Instance()->PayKey(MergeEconomy::kKeyPrice)) return UIManager::Instance()->PopTip("钥匙不足！");
  CompleteQuickBuy(*slot);
}

void CompoundController::CompleteQuickBuy(CompoundGrid& slot) {
  const GameDataManager::Transaction transaction;
  // Stored before InitQuickBuy, which reads the count to choose and price the next offer. The tile
  // has to be created before that call too, because it may change quickBytWeaponLevel.
  _gamedata->SetWeaponBuyCount(quickBytWeaponLevel);
  slot.CreatSpriteObj(spriteobj, quickBytWeaponLevel, false, false, false);
  if (_gamedata->GetHightLevel() > MergeEconomy::kLastStarterLevel) {
    // Steps through 1, 2, 3, 0 and round again, so successive dear offers lie one, two and three
    // levels under the best on sale and then at it.
    quickCount = DataSave::Set(kQuickCountKey, quickCount >= kLastQuickCount ? 0 : quickCount + 1);
  }
  InitQuickBuy();
  ShowEarnings();
}

// Touches neither the wallet, nor the buy count, nor the quick buy's offer.
bool CompoundController::AddShowGrid(int level) {
  const engine::Ref<CompoundGrid> slot = FreeSlotOrComplain();
  if (!slot) return false;
  slot->CreatSpriteObj(spriteobj, level, false, false, false);
  ShowEarnings();
  return true;
}

bool CompoundController::CanRecycle() const {
  // Relies on the order of the GUIDE_STATE values: a state after FOUR lifts the limit, even for
  // the last tile.
  return TileCount() > 1 || UIManager::Instance()->guidPanel->State() > GUIDE_STATE::FOUR;
}

void CompoundController::RecycleWeapon(int level) {
  // Pays the base price, which ignores the buy count, and not the current price. The tile must
  // have left its slot by now, or ShowEarnings still counts it.
  UIManager::Instance()->RewardAddMoney(WeaponInitialPriceFormual(level));
  ShowEarnings();
}

void CompoundController::UpWeaponLevel(int level, CompoundGrid& slot, bool canBreak) {
  PlaceRaisedTile(level, slot, canBreak);
  ShowEarnings();
}

// Leaves the income display to its caller, so that several tiles can be placed before one
// ShowEarnings.
void CompoundController::PlaceRaisedTile(int level, CompoundGrid& slot, bool canBreak) {
  // Read before ReachLevel, which raises the record and would make the comparison false.
  const bool isNew = level > _gamedata->GetHightLevel();
  if (isNew) ReachLevel(level);
  slot.CreatSpriteObj(spriteobj, level, true, isNew, canBreak);
}

void CompoundController::ReachLevel(int level) {
  const auto guide = UIManager::Instance()->guidPanel;
  if (guide->State() == GUIDE_STATE::TWO) {
    GuideManager::inst()->HideGuide();
    guide->EndGuideTwo();
  }
  // The record goes up first, because InitQuickBuy below chooses the offer from it.
  _gamedata->SetHightLevel(level);
  if (showGridsCount < maxShowGridsCount) {
    // Agrees with the count that OnWake works out, for levels reached one by one: going from 4 to
    // 5 turns 5 slots into 6.
    ++showGridsCount;
    RefreshLayoutView();
  }
  Armoury::Carry(level);
  quickCount = DataSave::Set(kQuickCountKey, 1);
  InitQuickBuy();
  UIManager::Instance()->RefreshPacksackWeaponInfo(level - 1);
}

void CompoundController::ShowEarnings() {
  LargeNum total;
  for (const auto& slot : grids) {
    if (!slot->weapon) continue;
    const int level = slot->weapon->weaponLevel;
    total.Add(MergeEconomy::ShownIncome(level, Armoury::WeaponOfLevel(level)->IntervalTime));
  }
  shouyi->SetText(total.ToShortString());
  shouyi2->SetText(Boosted(total).ToShortString());
}

void CompoundController::ShowCanCompoundGridTip(int level) {
  for (const auto& slot : grids) {
    if (slot->weapon && slot->weapon->weaponLevel == level) slot->ShowCompoundTip(true);
  }
}

void CompoundController::HideCanCompoundGridTip() {
  for (const auto& slot : grids) {
    // Goes by the slot's own flag and not by level, because the tile under a tip may have merged
    // or moved since the tip was shown.
    if (slot->showCompoundTip) slot->ShowCompoundTip(false);
  }
}

void CompoundController::ShowTrashCan() { Show(trashCan); }

void CompoundController::HideTrashCan() { Hide(trashCan); }
