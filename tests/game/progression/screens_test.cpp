/*
 * Plays the home screen and its panels through simulated touches and checks what the player sees,
 * what is recorded and what the host is asked. Begin starts the game on a described record; Tap,
 * Swipe and Back act on it, and Wait gives panels, toasts and the carousel time to settle. Results
 * are read from the interface with Shows and CanTap, from the live record with Record, and from
 * the saved one with OnDisk, and the last two differ during a weapon trial. HostExitTest runs on
 * the same base with a host that handles the exit itself.
 */
#include "bridge/store/pay_manager.h"
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/elevator/floor_transition_controller.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/my_game_controller.h"
#include "game/progression/backpack/sub_packsack_panel.h"
#include "game/progression/backpack/ui_control_scroll_flow.h"
#include "game/progression/backpack/ui_control_scroll_flow_item.h"
#include "game/progression/lists/enhance_item.h"
#include "game/progression/lists/enhancel_scroll_view.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/record/game_data_manager.h"
#include "game/progression/record/global_date.h"
#include "game/progression/screens/my_level_label.h"
#include "game/progression/screens/my_stage_counter.h"
#include "game/progression/screens/native_ad_manger.h"
#include "game/progression/screens/ui_manager.h"
#include "game/progression/upgrade/weapon_upgrade_view.h"
#include "game/progression/wallet/wallet.h"
#include "support/home_test.h"
#include "support/recording_host.h"

namespace {

using Ostrel::MyGameController;

class ScreensTest : public HomeTest {
 protected:
  static SubPacksackPanel& Backpack() { return *UIManager::Instance()->pcaksackPanel; }
  static bool WalkIsLocked() { return engine::FindObjectOfType<Ostrel::PlayerPathController>()->IsLocked(); }

  void Back() {
    drive::Back(*driver);
    Wait(0.3);
  }

  /// Swipes the carousel by one card: 1 for the next, -1 for the one before.
  void Swipe(float cards) {
    const engine::Vec2 centre = At("Backpack/Panel/Weapons");
    // The finger moves against the count: Swipe(1) drags 70 units to the left and brings in the
    // next card. The wait lets the carousel snap, because the panel's buttons are held until then.
    drive::Drag(*driver, centre, centre - engine::Vec2(70 * cards, 0));
    Wait(0.3);
  }
};

TEST_F(ScreensTest, TheShopOpensAtTheBestWeaponOnSaleAndAsksKeysForTheFourth) {
  Begin({.highest = 16, .keys = 2, .gold = "1b"});
  Tap("ShopButton");
  EXPECT_FALSE(CanTap("WeaponLvl13/ForGold"));
  EXPECT_TRUE(Shows("17级"));
  for (int i = 0; i < 3; ++i) Tap("WeaponLvl12/ForGold");
  Tap("WeaponLvl12/ForKeys");
  EXPECT_TRUE(Shows("钥匙不足！"));
  Ostrel::Wallet::Instance()->AddKey(1);
  // Two keys were refused and three leave none, so the price is 3. The board then holds the three
  // weapons bought for gold and this one, and the refused tap has added nothing.
  Tap("WeaponLvl12/ForKeys");
  EXPECT_EQ(Record().GetKeyCount(), 0);
  EXPECT_EQ(std::ranges::count(Tiles(), 12), 4);
  EXPECT_TRUE(CanTap("WeaponLvl12/ForGold"));
}

TEST_F(ScreensTest, TheShopTakesNothingWhenTheGridIsFull) {
  Begin({.tiles = {1, 1}});
  Tap("ShopButton");
  Tap("WeaponLvl1/ForGold");
  EXPECT_FALSE(Gold().LitterThan(1000));
  EXPECT_EQ(Record().GetWeaponBuyCount(1), 1);
}

TEST_F(ScreensTest, TheCarouselOpensAtTheCarriedWeaponAndWrapsBothWays) {
  Begin({.highest = 2});
  Tap("GearButton");
  const auto carousel = Backpack().weaponEnhance;
  EXPECT_EQ(carousel->Current->index, 1);
  Swipe(-1);
  Tap("Carry");
  EXPECT_EQ(OnDisk().curWeapon, 1);
  // Indices start at 0, one below the weapon's number. From weapon 1 at index 0, a step back lands
  // on 31, so there are 32 cards, and 33 steps forward give (31 + 33) % 32 = 0.
  Swipe(-1);
  EXPECT_EQ(carousel->Current->index, 31);
  EXPECT_TRUE(Shows("Merge to unlock"));
  for (int i = 0; i < 33; ++i) Swipe(1);
  EXPECT_EQ(carousel->Current->index, 0);

  drive::Tap(*driver, At("Backpack/Panel/Weapons/Cards/1"));
  Wait(0.3);
  EXPECT_EQ(carousel->Current->index, 1);
  EXPECT_NEAR(carousel->Current->v, 0.5, 1e-3);
}

TEST_F(ScreensTest, ATrialNeedsItsWholeAdvertAndLastsOneRun) {
  Begin({.highest = 3});
  Tap("GearButton");
  Swipe(1);
  EXPECT_FALSE(CanTap("TryFree"));
  Tap("Actions/Try");
  QuitAdvert();
  EXPECT_TRUE(Shows("视频广告未播放完整！"));
  EXPECT_EQ(Record().GetUseWeapon(), 3);

  Tap("Actions/Try");
  WatchAdvert();
  EXPECT_EQ(Record().GetUseWeapon(), 4);
  // The trial lives in memory: the hand holds weapon 4 while the saved record still says 3.
  EXPECT_EQ(OnDisk().curWeapon, 3);
  EXPECT_FALSE(CanTap("Actions/Try"));
  Tap("Panel/Close");
  Tap("Home/Start");
  MyGameController::Instance()->ResetGame();
  EXPECT_EQ(Record().GetUseWeapon(), 3);
}

TEST_F(ScreensTest, ATrialThatAnotherSaveMetEndsWhenTheGameIsQuitInTheRun) {
  Begin({.highest = 15, .keys = 47});
  Tap("GearButton");
  Swipe(1);
  Tap("Actions/Try");
  WatchAdvert();
  ASSERT_EQ(Record().GetUseWeapon(), 16);
  Tap("SkinTab");
  Swipe(1);
  Tap("Unlock");
  // Unlocking the outfit saves the record while the trial weapon 16 is in hand. The file must
  // still name 15, or the relaunch below would start with the trial weapon.
  EXPECT_EQ(OnDisk().curWeapon, 15);
  Wait(0.2);  // The random outfit rolls the carousel, its buttons held, until it stops on one.
  Tap("Panel/Close");
  Tap("Home/Start");
  Wait(2);
  Relaunch();

  EXPECT_EQ(Record().GetUseWeapon(), 15);
  EXPECT_FALSE(GlobalDate::Instance().tryWeapon);
  Tap("GearButton");
  EXPECT_EQ(Backpack().weaponEnhance->Current->index, 14);
  EXPECT_TRUE(Shows("Equipped"));
  Swipe(1);
  EXPECT_TRUE(CanTap("Actions/Try"));
  EXPECT_FALSE(Shows("Equipped"));
}

TEST_F(ScreensTest, TheNextWeaponsCardNeverOffersATrialOfTheWeaponInHand) {
  Begin({.highest = 15});
  // What a record of a trial that outlived its run once read back as.
  Record().GetPlayerData().curWeapon = 16;
  Tap("GearButton");
  EXPECT_EQ(Backpack().weaponEnhance->Current->index, 15);
  EXPECT_TRUE(Shows("Equipped"));
  EXPECT_FALSE(CanTap("Actions/Try"));
}

TEST_F(ScreensTest, OpenPanelsShowALevelReachedMeanwhileAsReached) {
  Begin({.highest = 5, .tiles = {5}, .keys = 1, .gold = "10k"});
  Tap("Board/Boost");
  Tap("ShopButton");
  EXPECT_TRUE(Shows("6级"));
  // This makes a pair of level 5 with the tile on the board, and the running boost merges it to 6
  // during the wait, while the shop is still open.
  Tap("WeaponLvl5/ForGold");
  Wait(4);
  ASSERT_EQ(Record().GetHightLevel(), 6);
  EXPECT_FALSE(Shows("6级"));
  Tap("Upgrade/Panel/Continue");
  EXPECT_TRUE(CanTap("WeaponLvl6/ForGold"));
  Tap("Shop/Panel/Close");

  // A merge that ends while the backpack is open, as one dropped just before it opened does.
  Begin({.highest = 5});
  Tap("GearButton");
  ASSERT_TRUE(Shows("Equipped"));
  Grid().UpWeaponLevel(6, *Grid().grids.at(2), false);
  Wait(0.1);
  EXPECT_EQ(Backpack().weaponEnhance->Current->index, 4);
  EXPECT_FALSE(Shows("Equipped"));
  EXPECT_TRUE(Shows("Equip"));
}

TEST_F(ScreensTest, WithoutAHostEveryOfferOfTheHomeScreenStillWorks) {
  options.host = app::HostKind::None;
  Begin({.highest = 2, .tiles = {2, 1}, .keys = 30, .boosts = 2});
  // Selling the level 1 leaves a single 2. The one bought below pairs with it, and the boost makes
  // them the 3 that the board ends with.
  DragTile(2, At("DropZones/Bin"));
  for (const char* control :
       {"Board/Boost", "ShopButton", "WeaponLvl2/ForGold", "Upgrade/Panel/Advert", "Close", "GearButton"}) {
    Tap(control);
    Wait(0.3);
  }
  EXPECT_THAT(Tiles(), testing::ElementsAre(3, 0, 0, 0));
  Swipe(1);
  Tap("Actions/Try");
  EXPECT_EQ(Record().GetUseWeapon(), 4);
  Tap("SkinTab");
  Swipe(1);
  Tap("Unlock");
  EXPECT_NE(OnDisk().curSkin, 0);
}

TEST_F(ScreensTest, ThirtyKeysUnlockASkinAndNoneAreTakenWhenAllAreUnlocked) {
  Begin({.keys = 29});
  // With 2 to 7 open, skin 1 is what the random draw has left, which makes the result below
  // predictable.
  for (int skin = 2; skin < 8; ++skin) Record().SetSkinUnlockType(skin);
  Tap("GearButton");
  Tap("SkinTab");
  Swipe(1);
  Tap("Unlock");
  EXPECT_TRUE(Shows("钥匙不足！"));

  // 29 + 31 gives 60 keys and the unlock takes 30. The direct call further down finds nothing left
  // to unlock and must leave the other 30.
  Ostrel::Wallet::Instance()->AddKey(31);
  Tap("Unlock");
  EXPECT_EQ(OnDisk().curSkin, 1);
  EXPECT_TRUE(Shows("Equipped"));
  EXPECT_FALSE(CanTap("Unlock"));
  Backpack().RandomUnLockSkin();
  EXPECT_EQ(Record().GetKeyCount(), 30);
}

TEST_F(ScreensTest, CancellingTheExitGivesBackOnlyItsOwnLock) {
  Begin({});
  Tap("Home/Start");
  Back();
  // A second press on the open panel must not lock again, because the single Stay below has to
  // free the player.
  Back();
  EXPECT_TRUE(WalkIsLocked());
  Tap("Stay");
  EXPECT_FALSE(WalkIsLocked());

  Back();
  // This phase locks walking on its own account while the panel is open, so Stay may give back the
  // panel's lock and no other.
  Ostrel::LevelDesign::StageController::Instance()->HackingPhase();
  Tap("Stay");
  EXPECT_TRUE(WalkIsLocked());

  Back();
  Tap("ExitPanel/Panel/Leave");
  EXPECT_TRUE(driver->GetEngine().QuitRequested());
}

TEST_F(ScreensTest, AToastIsNotRepeatedAtOnceAndIsGoneWithinASecond) {
  Begin({});
  // The second "one" follows its twin directly and is dropped. After 0.35 seconds "two" is
  // accepted again, so both copies of it are on screen together.
  for (const char* text : {"one", "one", "two"}) UIManager::Instance()->PopTip(text);
  EXPECT_EQ(std::ranges::count(drive::ListTexts(), "one"), 1);
  Wait(0.35);
  UIManager::Instance()->PopTip("two");
  EXPECT_EQ(std::ranges::count(drive::ListTexts(), "two"), 2);
  Wait(0.9);
  EXPECT_FALSE(Shows("one") || Shows("two"));
}

TEST_F(ScreensTest, ALostFloorCanBeSkippedAndIsReportedOnceOfEachKind) {
  Begin({});
  for (int attempt = 0; attempt < 2; ++attempt) {
    Tap("Home/Start");
    MyGameController::Instance()->LooseGame();
    MyGameController::Instance()->GoHome();
    Wait(0.1);
  }
  Tap("Home/Start");
  Tap("Skip/Button");
  MyGameController::Instance()->LooseGame();
  WatchAdvert();
  EXPECT_EQ(Do("state")["status"].AsText(), "Game") << "a loss behind the advert is undone";
  Wait(2.5);
  Tap("Elevator/Panel/Continue");
  Wait(1);
  EXPECT_EQ(HostCalls(R"(("L_1"))"), 1);
  EXPECT_EQ(HostCalls(R"(("L_1", ""))"), 2);
  EXPECT_TRUE(Shows("4")) << "the level strip has moved on";
}

TEST_F(ScreensTest, TheLevelUpPageCountsUpAndLetsTheRunGoOnOnlyOnce) {
  Begin({});
  engine::FindObjectOfType<Ostrel::WeaponUpgradeView>()->SetNextWeaponExist(true);
  Do("call WeaponUpgradeView.UpdateCompletion [40]");
  Wait(1.5);
  EXPECT_TRUE(Shows("40%") && CanTap("BoostOffer"));
  Do("call WeaponUpgradeView.UpdateCompletion [100]");
  Wait(2.5);
  Tap("UpOffer");
  WatchAdvert();

  // Counting begins after the advert and runs over the 4 seconds and the stop, so a late second
  // message would turn 1 into 2.
  int continues = 0;
  engine::Log::OnMessage().Add(
      [&continues](const engine::LogEntry& entry) { continues += entry.message == "CONTINUE"; });
  Wait(4);
  Stop();
  EXPECT_EQ(continues, 1);
}

TEST_F(ScreensTest, TheBridgeFindsTheExitPanel) {
  Begin({});
  const engine::Ref<engine::SceneObject> panel = UIManager::Instance()->exitPanel;
  ASSERT_FALSE(panel->ActiveSelf());
  Zeph::PayManager::Instance()->ShowExitPanel();
  Wait(0.3);
  EXPECT_TRUE(panel->ActiveInHierarchy());
  EXPECT_EQ(HostCalls("openExitGame"), 0) << "the host has no dialog of its own";
  Tap("ExitPanel/Panel/Stay");
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ScreensTest, TheLevelStripListensOnceHoweverOftenItIsShown) {
  Begin({});
  const auto& spawn = Ostrel::LevelDesign::StageController::Instance()->BeforeFloorSpawn;
  // If switching the strip on added a listener without the old one having gone, the count would
  // grow by one.
  const std::size_t listeners = spawn.Count();
  engine::SceneObject& strip = engine::FindObjectOfType<MyStageCounter>()->Owner();
  strip.SetActive(false);
  strip.SetActive(true);
  EXPECT_EQ(spawn.Count(), listeners);
  EXPECT_EQ(strip.GetComponentsInChildren<MyLevelLabel>().size(), 3u) << "there are no levels before the first";
}

TEST_F(ScreensTest, TheRearCardsOfTheEnhanceCarouselAreRenumberedPastTheLastSkin) {
  Begin({});
  const auto root = engine::SceneObject::CreateRect("Row");
  const auto row = root->AddComponent<EnhancelScrollView>();
  // Both curves rise to 1 in the middle and fall back to 0, so 0.25 gives 0.5; looping makes 1.25
  // read like 0.25.
  row->positionCurve = row->scaleCurve = engine::Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}}, engine::WrapMode::Loop);
  for (int number = 1; number <= 5; ++number) {
    const auto card = engine::SceneObject::CreateRect("Card", root->GetTransform());
    card->AddComponent<engine::Image>();
    card->AddComponent<engine::Button>();
    // Each card joins the list with its row and number set before the row's own Init. Numbers
    // start at 1 while the list starts at 0, so entry 0 is card 1.
    row->scrollViewItems.emplace_back(card->AddComponent<EnhanceItem>())->Init(row, number);
  }
  row->Init();
  row->AA();
  EXPECT_EQ(row->scrollViewItems[0]->index, 3);
  EXPECT_EQ(row->scrollViewItems[1]->index, 19);
}

/// A host that has an exit dialog of its own.
class HostExitTest : public ScreensTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    // The base goes first, so that the host set here is the one that stays.
    ScreensTest::Configure(setup);
    host->answers = {{"isSupportExit", true}, {"isAdReady", false}};
    setup.host = host;
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(HostExitTest, TheBackKeyOpensTheHostsDialogClosesTheNativeAdvertAndLocksNothing) {
  Begin({});
  Tap("Home/Start");
  NativeAdManger::Instance()->OpenNativeAd();
  // Take empties the record, so the exact list checked later holds nothing but what Back and
  // ClearNativeAd caused. Other calls may come before this one, hence the look at the last entry
  // alone.
  EXPECT_THAT(host->Take().back(), testing::StartsWith(R"(openYsAd("load_msg")"));
  Back();
  NativeAdManger::Instance()->ClearNativeAd();
  EXPECT_THAT(host->Take(), testing::ElementsAre("isSupportExit()", "openExitGame()", R"(closeAd("load_msg"))"));
  EXPECT_FALSE(WalkIsLocked() || CanTap("Stay"));
}

}  // namespace
