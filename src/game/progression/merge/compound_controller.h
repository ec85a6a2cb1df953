#pragma once

#include <optional>
#include <vector>

#include "framework/core/runtime/singleton_behaviour.h"
#include "game/progression/merge/merge_economy.h"
#include "game/progression/record/player_data.h"
#include "game/progression/wallet/large_num.h"

namespace engine {
class Button;
class GridLayout;
class Image;
class Label;
class SceneObject;
class Template;
}  // namespace engine

class CompoundBreakPanel;
class CompoundGrid;
class CompoundUpgradePanel;
class GameDataManager;

/// The idle merge grid: buys tiles, reacts to merges, shows the income and runs the double-earning boost.
class CompoundController final : public SingletonBehaviour<CompoundController> {
 public:
  static void Describe(engine::TypeBuilder<CompoundController>& type);

  /// Recreates the saved tiles.
  void InitCompoundGrid();
  void RefreshLayoutView();
  /// The first shown slot without a tile; may be empty.
  engine::Ref<CompoundGrid> GetNoSpritObjGrild() const;
  int TileCount() const;
  bool IsReadyForBackpackLesson() const;

  /// Chooses the level that the quick buy offers.
  void InitQuickBuy();
  void ShowQuickInfo();
  /// The quick buy, with gold and with keys.
  void AddShowGrid();
  void AddKeyBuyWeapon();
  /// Places a tile for the shop, which pays for it. False when no slot is free.
  bool AddShowGrid(int level);

  static LargeNum GetWeaponPrice(int level);
  static std::optional<LargeNum> WeaponInitialPrice(int level) { return MergeEconomy::TablePrice(level); }
  static LargeNum WeaponInitialPriceFormual(int level) { return MergeEconomy::BasePrice(level); }
  /// Until the start button appears the grid is the only source of gold, so its last tile is not for sale.
  bool CanRecycle() const;
  void RecycleWeapon(int level);

  /// Puts the result of a merge, or of an extra level, into an empty slot.
  void UpWeaponLevel(int level, CompoundGrid& slot, bool canBreak);
  void ShowEarnings();
  /// Multiplies by the factor of the running boost, if there is one.
  static LargeNum Boosted(LargeNum income);

  void ShowCanCompoundGridTip(int level);
  void HideCanCompoundGridTip();
  void ShowTrashCan();
  void HideTrashCan();

  void OnClickDoubleEarning();
  /// Keys, or `MergeEconomy::kAdvertPrice`.
  static int GetDoubleEarningPrice();
  static bool CanPayBoostWithKeys();
  void UseKeyOpenDoubleEarning(int keys);
  void LookAdOpenDoubleEarning();
  void ShowDoubleEarningInfo();
  /// Counts a running boost down and merges every pair meanwhile.
  void AutoCompound();

  engine::Ref<engine::SceneObject> trashCan;
  engine::Ref<engine::Template> spriteobj;  ///< A tile.
  engine::Ref<CompoundUpgradePanel> upgradePanel;
  engine::Ref<CompoundBreakPanel> breakPanel;
  int quickBytWeaponLevel = 1;  ///< The level that the quick buy offers.
  engine::Ref<engine::Button> btnDoubleEarning;
  engine::Ref<engine::Button> btnQuickBuy;
  engine::Ref<engine::SceneObject> panel;  ///< Holds a dragged tile, above the slots.
  int showGridsCount = 2;
  std::vector<engine::Ref<CompoundGrid>> grids;  ///< By slot number - 1.

 private:
  void OnWake() override;
  void OnStart() override { InitQuickBuy(); }
  void OnUpdate() override { AutoCompound(); }

  /// As `GetNoSpritObjGrild`, but tells the player when there is none.
  engine::Ref<CompoundGrid> FreeSlotOrComplain() const;
  void CompleteQuickBuy(CompoundGrid& slot);
  void PlaceRaisedTile(int level, CompoundGrid& slot, bool canBreak);
  void ReachLevel(int level);

  void ResumeBoost();
  void StartBoost();
  void ShowBoostRunning(bool running);
  void ShowBoostSeconds(float seconds);
  /// On the title and the badge, as the boost's count and state stand.
  void ShowBoostFactor();
  void OnBoostAdvertEnded(bool completed);
  /// True when it merged any.
  bool MergePairs(int level);

  engine::Ref<engine::Label> quickBuyWeaponLevelLable;
  engine::Ref<engine::Label> quickBuyWeaponPriceLable;
  engine::Ref<engine::Label> quickKeyBuyWeaponLevelLable;
  engine::Ref<engine::Image> quickBuyWeaponicon;
  engine::Ref<engine::Image> quickKeyBuyWeaponicon;
  engine::Ref<engine::SceneObject> buyKey;  ///< The quick buy's two forms.
  engine::Ref<engine::SceneObject> buyMoney;
  engine::Ref<engine::SceneObject> normalEarning;  ///< The income display, without and with a boost.
  engine::Ref<engine::SceneObject> doubleEarning;
  engine::Ref<engine::SceneObject> doubleEarningPric;  ///< The boost button's two forms.
  engine::Ref<engine::SceneObject> doubleEarningLookAd;
  engine::Ref<engine::Label> doubleEarningLabel;
  engine::Ref<engine::Label> doubleEarningFactorLabel;  ///< The badge on the boost's picture.
  engine::Ref<engine::Label> doubleEarningPricLabel;
  engine::Ref<engine::Label> shouyi;   ///< Income per second.
  engine::Ref<engine::Label> shouyi2;  ///< The same, boosted.
  engine::Ref<engine::Label> dounleEarningTimeLabel;
  engine::Ref<engine::GridLayout> gridLayout;
  int curConstraintCount = 0;  ///< Columns.
  int maxConstraintCount = 4;
  int maxShowGridsCount = PlayerData::kSlots;
  engine::Ref<GameDataManager> _gamedata;
  int quickCount = 1;  ///< How many levels under the best on sale the quick buy offers, once that one has grown dear.
  std::vector<engine::Ref<CompoundGrid>> _mergeSlots;  ///< `MergePairs`' tiles of one level, kept from frame to frame.
};
