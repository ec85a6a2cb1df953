/*
 * Plays the merge board through taps and drags and checks the tiles, the gold, the keys and the
 * saved file. Begin starts the game from a given record, Relaunch shows what survives a restart,
 * and driver->Pause lets a boost's time run out without playing through it. Slots count from 1 in
 * Merge, DragTile and Slot but from 0 in Grid().grids and Tiles(), and a merge leaves its result
 * in the second slot named. Two tests guard the board as a whole by a sum that no move or merge
 * may change.
 */
#include <fmt/format.h>

#include <cstdint>

#include "drive/touch.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event.h"
#include "game/level/combat/weapon_data.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/merge/drag_sprite.h"
#include "game/progression/record/armoury.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/wallet/wallet.h"
#include "support/home_test.h"

namespace {

using testing::ElementsAre;

constexpr char kBin[] = "DropZones/Bin";

int RewardKeys(int level) { return Armoury::WeaponOfLevel(level)->RewardKey; }

using MergeTest = HomeTest;

TEST_F(MergeTest, TheQuickBuyTakesGoldOnlyWhenThereIsEnoughAndASlotIsFree) {
  Begin({.gold = "100"});
  Tap("Buy/ForGold");
  EXPECT_TRUE(Gold().isZero());
  Tap("Buy/ForGold");
  EXPECT_TRUE(Shows("金钱不足！"));
  EXPECT_THAT(Tiles(), ElementsAre(1, 0));

  // Enough gold for more than one purchase, so that the second tap fails for want of a slot and
  // not of money.
  Ostrel::Wallet::Instance()->SetGold(1000);
  Tap("Buy/ForGold");
  Tap("Buy/ForGold");
  EXPECT_TRUE(Shows("没有空位！"));
  EXPECT_THAT(Tiles(), ElementsAre(1, 1));
  EXPECT_EQ(Record().GetWeaponBuyCount(1), 3);
}

TEST_F(MergeTest, TheFourthPurchaseCostsKeysAndThenTheOfferGoesRound) {
  Begin({.highest = 11, .keys = 3, .gold = "1b"});
  for (const char* form : {"ForGold", "ForGold", "ForGold", "ForKeys", "ForGold", "ForGold", "ForGold", "ForGold"})
    Tap(form);
  // Level 7 is sold three times for gold and once for all three keys, then the offer runs through
  // 6, 5 and 4 and returns to 7.
  EXPECT_THAT(Tiles(), ElementsAre(7, 7, 7, 7, 6, 5, 4, 7, 0, 0, 0, 0));
  EXPECT_EQ(Record().GetKeyCount(), 0);
}

TEST_F(MergeTest, ATileIsMovedSwappedCarriedOrSoldByWhereItIsDropped) {
  Begin({.highest = 3, .tiles = {1, 2}});
  // Slot 4 is empty, so the tile moves there. The next drag ends on a tile of another level, and
  // the two swap.
  DragTile(1, Slot(4));
  EXPECT_THAT(Tiles(), ElementsAre(0, 2, 0, 1));
  DragTile(4, Slot(2));
  EXPECT_THAT(Tiles(), ElementsAre(0, 1, 0, 2));
  DragTile(4, At("DropZones/Agent"));
  EXPECT_EQ(OnDisk().curWeapon, 2);
  // No target lies at this point, so the tile goes back. The drop on the agent before it left the
  // tile on the board as well.
  DragTile(4, {5, 300});
  EXPECT_THAT(Tiles(), ElementsAre(0, 1, 0, 2));

  const LargeNum before = Gold();
  DragTile(4, At(kBin));
  EXPECT_FALSE(Gold().Decrease(before).LitterThan(300));
  Relaunch();
  EXPECT_THAT(Tiles(), ElementsAre(0, 1, 0, 0));
}

TEST_F(MergeTest, TheBestWeaponsSwapInsteadOfMerging) {
  Begin({.highest = 32, .tiles = {32, 32}});
  Merge(1, 2);
  // Level 32 is the top: a merge would have left a single tile.
  EXPECT_EQ(std::ranges::count(Tiles(), 32), 2);
}

TEST_F(MergeTest, ANewLevelOpensASlotIsCarriedAndPaysKeysThatAnAdvertTriples) {
  Begin({.tiles = {1, 1}, .keys = 0});
  Merge(1, 2);
  EXPECT_THAT(Tiles(), ElementsAre(0, 2, 0));
  EXPECT_EQ(OnDisk().curWeapon, 2);
  EXPECT_EQ(OnDisk().key, RewardKeys(2));
  EXPECT_EQ(HostCalls(R"("weaponLv", "2")"), 1);
  // Continue is held back at first, while the advert can already be tapped.
  EXPECT_FALSE(CanTap("Continue"));

  Tap("Upgrade/Panel/Advert");
  QuitAdvert();
  EXPECT_TRUE(Shows("广告未观看完整！"));
  // Quitting paid nothing but left the panel open for another try.
  Tap("Upgrade/Panel/Advert");
  WatchAdvert();
  // Three times the reward in total: the single reward paid at the merge is part of it.
  EXPECT_EQ(OnDisk().key, 3 * RewardKeys(2));
  EXPECT_EQ(HostCalls(R"("Video", "double_speed_mfzs")"), 1);
  EXPECT_TRUE(CanTap("Home/Start"));
}

TEST_F(MergeTest, EachTilePaysOnceASecondAndDoubleDuringTheFirstBoost) {
  Begin({.highest = 4, .tiles = {4}, .gold = "0"});
  const LargeNum pay = MergeEconomy::Income(4, Armoury::WeaponOfLevel(4)->IntervalTime);
  // Long enough for three payments and just short of the fourth, which then falls into the boost
  // and counts twice: 3 + 2 = 5.
  Wait(3.1);
  EXPECT_EQ(Gold().ToString(), LargeNum(pay).Multiply(3.0).ToString());
  Tap("Board/Boost");
  Wait(0.9);
  EXPECT_EQ(Gold().ToString(), LargeNum(pay).Multiply(5.0).ToString());
  EXPECT_TRUE(Shows(Gold().ToShortString()));
}

TEST_F(MergeTest, ABoostMergesEveryPairAndPaysForEachNewLevelOnTheWay) {
  Begin({.highest = 4, .tiles = {4, 4, 4, 4, 4}});
  Tap("Board/Boost");
  Wait(0.2);
  // Two pairs of 4 make two 5s, which make the 6, and the odd 4 stays in its slot. Level 5 is
  // reached twice but pays its keys once.
  EXPECT_THAT(Tiles(), ElementsAre(6, 0, 0, 0, 4, 0, 0));
  EXPECT_EQ(OnDisk().key, RewardKeys(5) + RewardKeys(6));
}

TEST_F(MergeTest, ABoostRunsOnThroughPausesAndRestartsAndEndsAfterAMinute) {
  Begin({});
  Tap("Board/Boost");
  // 20 of the 60 seconds pass, which leaves the 40 on the label. Pausing for 40 more uses up the
  // rest.
  driver->Pause(20);
  Wait(0.1);
  EXPECT_TRUE(Shows("40 S"));
  Relaunch();
  EXPECT_TRUE(Shows("40 S"));
  EXPECT_FALSE(CanTap("Board/Boost"));
  driver->Pause(40);
  Wait(0.1);
  EXPECT_TRUE(CanTap("Board/Boost"));
  Relaunch();
  EXPECT_FALSE(GlobalDate::Instance().doubleEarning);
}

TEST_F(MergeTest, TheBoostsTitleAndBadgeSayWhatTheRunningBoostPaysOrElseTheNext) {
  // Nine keys pay for the first two boosts without leaving "x3" or "x2" on the key counter.
  Begin({.highest = 4, .tiles = {4}, .keys = 9, .gold = "0"});
  const LargeNum pay = MergeEconomy::Income(4, Armoury::WeaponOfLevel(4)->IntervalTime);
  const auto saysFactor = [](int factor) {
    // The factor is 2 or 3, so 5 - factor is the other one. It must be absent, or a title and a
    // badge that disagree would pass.
    const int other = 5 - factor;
    return Shows(fmt::format("{}倍收益合成", factor)) && Shows(fmt::format("x{}", factor)) &&
           !Shows(fmt::format("{}倍收益合成", other)) && !Shows(fmt::format("x{}", other));
  };
  const auto paysFactor = [&](int factor) {
    // Read anew for each call, so gold earned earlier does not count.
    const LargeNum before = Gold();
    Wait(1.5);  // Exactly one payment, whatever the slot's phase.
    return Gold().Decrease(before).Equals(LargeNum(pay).Multiply(static_cast<std::uint64_t>(factor)));
  };

  EXPECT_TRUE(saysFactor(2)) << "before the first boost";
  Tap("Board/Boost");
  EXPECT_TRUE(saysFactor(2)) << "during the first boost";
  EXPECT_TRUE(paysFactor(2)) << "during the first boost";
  driver->Pause(60);
  Wait(0.1);
  EXPECT_TRUE(saysFactor(3)) << "between the boosts";
  Tap("Board/Boost");
  EXPECT_TRUE(saysFactor(3)) << "during the second boost";
  EXPECT_TRUE(paysFactor(3)) << "during the second boost";
  Relaunch();
  ASSERT_TRUE(GlobalDate::Instance().doubleEarning);
  EXPECT_TRUE(saysFactor(3)) << "during the second boost, resumed";
  EXPECT_TRUE(paysFactor(3)) << "during the second boost, resumed";
  driver->Pause(60);
  Wait(0.1);
  EXPECT_TRUE(saysFactor(3)) << "after the second boost";
}

TEST_F(MergeTest, TheThirdBoostOfADayIsAnAdvertThatQuittingUsesUp) {
  Begin({.keys = 5, .boosts = 2});
  Tap("Board/Boost");
  QuitAdvert();
  EXPECT_FALSE(GlobalDate::Instance().doubleEarning);
  EXPECT_FALSE(Shows("Free"));
  // The advert that was quit is used up, so this tap pays the five keys instead.
  Tap("Board/Boost");
  EXPECT_EQ(Record().GetKeyCount(), 0);

  // Lets the boost just bought run out before the next record is loaded.
  driver->Pause(60);
  Begin({.keys = 0, .boosts = 2});
  Tap("Board/Boost");
  WatchAdvert();
  EXPECT_TRUE(GlobalDate::Instance().doubleEarning);

  options.adverts = app::AdvertMode::Off;
  Begin({.boosts = 2});
  EXPECT_EQ(Grid().GetDoubleEarningPrice(), 5);
}

TEST_F(MergeTest, MostMergesFromLevelSevenOnOfferAnExtraLevelAndLowerOnesNever) {
  Begin({.highest = 10});
  const auto offersInFortyMerges = [this](int level) {
    int offers = 0;
    for (int merge = 0; merge < 40; ++merge) {
      // Two tiles one level below fill the first two slots, and merging them gives the level under
      // test.
      for (int tile = 0; tile < 2; ++tile) Grid().AddShowGrid(level - 1);
      Merge(1, 2);
      offers += Grid().breakPanel->Owner().ActiveSelf();
      Grid().breakPanel->Owner().SetActive(false);
      // Clears the merged tile, so that the next round finds both slots empty again.
      Grid().grids[1]->weapon->DerstorySpriteObj();
    }
    return offers;
  };
  EXPECT_EQ(offersInFortyMerges(6), 0);
  // About 60 in 100 merges bring the offer, 24 of 40, and the wide margin allows for chance. Level
  // 10 is the highest reached, and a merge into it brings none.
  EXPECT_NEAR(offersInFortyMerges(7), 24, 9);
  EXPECT_EQ(offersInFortyMerges(10), 0);
}

TEST_F(MergeTest, TheBreakPanelRaisesItsTileForKeysButNotOnceItHasGone) {
  options.adverts = app::AdvertMode::Off;
  Begin({.highest = 10, .tiles = {7, 8}, .keys = 7});
  Grid().breakPanel->OpenPanel(*Grid().grids[1]);
  Wait(0.1);
  Tap("Break/Panel/Keys");
  EXPECT_EQ(Tiles()[1], 9);
  // Raising the tile cost three of the seven keys.
  EXPECT_EQ(Record().GetKeyCount(), 4);

  Grid().breakPanel->OpenPanel(*Grid().grids[0]);
  Grid().AddShowGrid(7);
  // The boost takes one key and merges the two 7s, so the tile that the open panel was meant for
  // is gone. The tap on Keys must then neither raise the new 8 nor take more keys.
  Grid().UseKeyOpenDoubleEarning(1);
  Wait(0.1);
  Tap("Break/Panel/Keys");
  EXPECT_EQ(Tiles()[0], 8);
  EXPECT_EQ(Record().GetKeyCount(), 3);
}

TEST_F(MergeTest, TwoFingersAndABoostNeverLoseOrDoubleATile) {
  Begin({.highest = 32, .tiles = {1, 1, 1, 1, 2, 2, 2, 3, 3, 1, 2}, .keys = 100});
  const auto worth = [] {
    int sum = 0;
    // A tile of level n is worth 2^n, so merging two of them into level n + 1 keeps the sum. The
    // board starts at 5 x 2 + 4 x 4 + 2 x 8 = 42.
    for (const auto& slot : Grid().grids) sum += slot->weapon ? 1 << slot->weapon->weaponLevel : 0;
    return sum;
  };
  int expected = worth();
  // A fixed seed repeats the same touches in each run, so a failing frame can be reproduced.
  engine::Random random(7);
  for (int frame = 0; frame < 1500; ++frame) {
    const int finger = random.Range(0, 2);
    const engine::Vec2 point = drive::FlipY(Slot(random.Range(1, 13)));
    if (!engine::Input::FindFinger(finger)) {
      engine::Input::PointerDown(finger, point);
    } else {
      engine::Input::PointerMove(finger, point);
      if (random.Range(0, 3) == 0) engine::Input::PointerUp(finger, point);
    }
    // A new tile of level 1 adds 2 to the sum, but only if a slot was free to take it.
    if (frame % 40 == 0 && Grid().GetNoSpritObjGrild() && Grid().AddShowGrid(1)) expected += 2;
    if (frame == 700) Grid().UseKeyOpenDoubleEarning(1);
    driver->RunFrame();
    ASSERT_EQ(worth(), expected) << "in frame " << frame;
    // Finds sprites left behind without a slot, which the sum over the slots would not show.
    ASSERT_EQ(std::ssize(engine::FindObjectsOfType<DragSprite>()), Grid().TileCount());
  }
  // The board began with nothing above 3, so this proves that the random touches did merge tiles.
  EXPECT_GE(std::ranges::max(Tiles()), 5);
}

TEST_F(MergeTest, NoWriteOfTheFileHasLostOrDoubledATile) {
  options.adverts = app::AdvertMode::Off;
  Begin({.highest = 9, .tiles = {1, 1, 2, 3, 4, 4}});
  std::vector<int> worths;
  // Reads the file back after each save, so a half-finished move that reached the disk would show
  // up as a different sum.
  GameDataManager::gameSaved().Add([&worths] {
    int& worth = worths.emplace_back();
    for (const auto& [slot, level] : OnDisk().weaponLeveGrid) worth += level > 0 ? 1 << level : 0;
  });
  DragTile(3, Slot(7));
  DragTile(7, Slot(4));
  Merge(1, 2);
  EXPECT_EQ(worths.size(), 3u);
  Tap("Board/Boost");
  EXPECT_EQ(Grid().TileCount(), 2);
  // 2 + 2 + 4 + 8 + 16 + 16 = 48. The boost ends with a 4 and a 5, which is 16 + 32.
  EXPECT_THAT(worths, testing::Each(48));
  // Ends the game while worths still exists, since the handler refers to it.
  Stop();
}

TEST_F(MergeTest, ADropOnTheSlotUnderATileIsADropOnTheTile) {
  Begin({.highest = 5, .tiles = {1, 2, 1}});
  const auto drop = [](int from, int to) {
    engine::DragHandler& tile = *Grid().grids[from - 1]->weapon;
    tile.OnBeginDrag({});
    // Names the slot as the object under the finger, although a tile lies on it.
    tile.OnEndDrag({.under = Grid().grids[to - 1]->Owner()});
  };
  drop(1, 2);
  EXPECT_THAT(Tiles(), ElementsAre(2, 1, 1, 0, 0, 0));
  drop(2, 3);
  // Dropped while the two 1s are still merging in slot 3. The tile must go back to slot 1 and not
  // join in.
  drop(1, 3);
  Wait(0.7);
  EXPECT_THAT(Tiles(), ElementsAre(2, 0, 2, 0, 0, 0));
}

TEST_F(MergeTest, TheGoldLabelCountsAQuarterOfTheWayAndThenJumps) {
  Begin({.gold = "0"});
  Ostrel::Wallet::Instance()->AddGold(800);
  Ostrel::Wallet::Instance()->UpdateGoldDisplay(0.5f);
  // Half of the 0.5 seconds, when the label is still far below the amount already in the wallet.
  Wait(0.25);
  EXPECT_TRUE(Shows("80"));
  Wait(0.5);
  EXPECT_TRUE(Shows("800"));
}

}  // namespace
