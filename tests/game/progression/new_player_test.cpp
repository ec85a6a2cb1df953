#include "drive/home_bot.h"
#include "drive/touch.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/backpack/ui_control_scroll_flow.h"
#include "game/progression/backpack/ui_control_scroll_flow_item.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_upgrade_panel.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/screens/ui_manager.h"
#include "support/home_test.h"

namespace {

/// One unbroken visit of a new install. The game is only looked at and touched: nothing is prepared or called.
class NewPlayerTest : public HomeTest, public testing::WithParamInterface<app::HostKind> {
 protected:
  static int Count(int level) { return static_cast<int>(std::ranges::count(Tiles(), level)); }

  /// The number of the first slot after `after` that holds that level; 0 stands for an empty slot.
  static int SlotOf(int level, int after = 0) {
    const std::vector<int> tiles = Tiles();
    return static_cast<int>(std::find(tiles.begin() + after, tiles.end(), level) - tiles.begin()) + 1;
  }

  void ClosePopUps() {
    Wait(2.5);
    if (CanTap("Upgrade/Panel/Continue")) Tap("Upgrade/Panel/Continue");
    if (CanTap("Break/Panel/Decline")) Tap("Break/Panel/Decline");
  }

  /// The tiles earn meanwhile.
  void SaveUpFor(int level) {
    ASSERT_TRUE(driver->WaitUntil([level] { return !Gold().LitterThan(Grid().GetWeaponPrice(level)); }, 600));
  }

  /// Buys through the shop, which opens at the best weapon on sale.
  void Shop(int level) {
    SaveUpFor(level);
    const int before = Count(level);
    Tap("ShopButton");
    const std::string row = fmt::format("WeaponLvl{}/ForGold", level);
    for (int swipe = 0; swipe < 10 && !CanTap(row); ++swipe) {
      drive::Drag(*driver, At("Shop/Panel/List"), At("Shop/Panel/List") + engine::Vec2(0, 200));
      Wait(1);
    }
    Tap(row);
    Tap("Shop/Panel/Close");
    EXPECT_EQ(Count(level), before + 1);
  }

  void Sell(int slot) {
    const LargeNum due = Gold().Add(Grid().WeaponInitialPriceFormual(Tiles().at(slot - 1)));
    DragTile(slot, At("DropZones/Bin"));
    EXPECT_EQ(Tiles()[slot - 1], 0);
    EXPECT_FALSE(Gold().LitterThan(due));
  }

  void SwipeUntil(const UI_Control_ScrollFlow& carousel,
                  const std::function<bool(const UI_Control_ScrollFlow_Item&)>& done) {
    for (int swipe = 0; swipe < 32 && !done(*carousel.Current); ++swipe) {
      drive::Drag(*driver, drive::PointOf(carousel), drive::PointOf(carousel) - engine::Vec2(70, 0));
      Wait(0.3);
    }
  }
};

TEST_P(NewPlayerTest, TheTutorialAndThenEveryOfferOfTheHomeScreenWorkByTouchesAlone) {
  options.scene = "";
  options.host = GetParam();
  GameTest::SetUp();
  Wait(0.1);
  ASSERT_TRUE(Shows("0%"));
  Do("play 1");
  ASSERT_EQ(Step(), GUIDE_STATE::END);

  // Floors pay the keys for a purchase, a boost and a skin.
  for (int floor = 0; floor < 40 && Record().GetKeyCount() < 36; ++floor) Do("play 1");
  ASSERT_TRUE(driver->WaitUntil([] { return !GlobalDate::Instance().doubleEarning; }, 60));
  ClosePopUps();

  // Sell all but the best weapon, which makes room.
  const int best = SlotOf(std::ranges::max(Tiles()));
  for (int slot = 1; slot <= std::ssize(Tiles()); ++slot) {
    if (slot != best && Tiles()[slot - 1] != 0) Sell(slot);
  }

  // Buy, drag to another slot, and sell again.
  const int offered = Grid().quickBytWeaponLevel;
  const int bought = SlotOf(0);
  SaveUpFor(offered);
  Tap(CanTap("Buy/ForKeys") ? "Buy/ForKeys" : "Buy/ForGold");
  ASSERT_EQ(Tiles().at(bought - 1), offered);
  const int moved = SlotOf(0);
  DragTile(bought, Slot(moved));
  EXPECT_EQ(Tiles()[bought - 1], 0);
  ASSERT_EQ(Tiles()[moved - 1], offered);
  Sell(moved);

  // Shop and merge.
  Shop(1);
  Shop(1);
  Merge(SlotOf(1), SlotOf(1, SlotOf(1)));
  EXPECT_EQ(Count(1), 0);
  ASSERT_EQ(Count(2), 1);

  // A boost merges the next pair by itself.
  Shop(2);
  int keys = Record().GetKeyCount();
  const int boostPrice = Grid().GetDoubleEarningPrice();
  Tap("Board/Boost");
  EXPECT_EQ(Record().GetKeyCount(), keys - boostPrice);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(Count(3), 1);

  // Unlock a skin.
  const SubPacksackPanel& backpack = *UIManager::Instance()->pcaksackPanel;
  Tap("GearButton");
  Tap("SkinTab");
  SwipeUntil(*backpack.skinEnhance, [](const auto& card) { return !card.isUnlock; });
  keys = Record().GetKeyCount();
  Tap("Unlock");
  Wait(1.5);
  const int skin = OnDisk().curSkin;
  EXPECT_NE(skin, 0);
  EXPECT_EQ(Record().GetKeyCount(), keys - 30);
  EXPECT_EQ(backpack.skinEnhance->Current->index, skin);

  // Try the next weapon, for one floor.
  const int highest = Record().GetHightLevel();
  Tap("WeaponTab");
  Wait(1);
  SwipeUntil(*backpack.weaponEnhance, [highest](const auto& card) { return card.index == highest; });
  Tap("Actions/Try");
  WatchAdvert();
  Tap("Backpack/Panel/Close");
  Tap("Home/Start");
  EXPECT_EQ(Record().GetUseWeapon(), highest + 1);
  Do("play 1");
  EXPECT_FALSE(GlobalDate::Instance().tryWeapon);
  EXPECT_EQ(OnDisk().curWeapon, Record().GetHightLevel());

  const PlayerData kept = Record().GetPlayerData();
  Restart();
  Wait(3);
  EXPECT_EQ(Record().GetPlayerData(), kept);
  EXPECT_EQ(Record().GetUseSkin(), skin);
}

INSTANTIATE_TEST_SUITE_P(EitherHost, NewPlayerTest, testing::Values(app::HostKind::Substitute, app::HostKind::None),
                         [](const auto& host) { return host.param == app::HostKind::None ? "None" : "Substitute"; });

}  // namespace
