#include <algorithm>

#include "app/host/substitute_host.h"
#include "engine/platform/host.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/upgrade/weapon_upgrade_view.h"
#include "support/home_test.h"

namespace {

// What the phone's vibrator hears for each kind of feedback.
constexpr std::string_view kLight = "vibrate(300L)";
constexpr std::string_view kSuccess = "vibrate([0,70,50,70], -1)";
constexpr std::string_view kFailure = "vibrate([0,75,50,75,50,75], -1)";
constexpr std::string_view kHeavy = "vibrate(1000L)";

/// The same touches with the substitute host, whose vibrator notes what it hears, and with none, which must stay silent
/// without failing.
class HapticsTest : public HomeTest, public testing::WithParamInterface<app::HostKind> {
 protected:
  HapticsTest() { options.host = GetParam(); }

  static bool HasVibrator() { return GetParam() == app::HostKind::Substitute; }

  /// What the vibrator heard since the last look.
  std::vector<std::string> Heard() {
    if (!engine::CurrentHost()) return {};
    std::vector<std::string> heard;
    for (const std::string& call : dynamic_cast<app::SubstituteHost&>(*engine::CurrentHost()).Calls()) {
      if (call.starts_with("vibrate(")) heard.push_back(call);
    }
    return {heard.begin() + std::min(std::exchange(_heard, heard.size()), heard.size()), heard.end()};
  }

  /// On a phone with a vibrator, these; otherwise nothing.
  static std::vector<std::string> Expected(std::initializer_list<std::string_view> vibrations) {
    return HasVibrator() ? std::vector<std::string>(vibrations.begin(), vibrations.end()) : std::vector<std::string>{};
  }

 private:
  std::size_t _heard = 0;
};

TEST_P(HapticsTest, ATapIsLightAMergeOrALevelUpSucceedsAndARefusalFails) {
  Begin({.tiles = {1, 1}, .keys = 3});
  ASSERT_EQ(engine::CurrentHost() != nullptr, HasVibrator());

  Tap("ShopButton");
  EXPECT_EQ(Heard(), Expected({kLight}));
  Tap("Shop/Panel/Close");
  EXPECT_EQ(Heard(), Expected({kLight}));
  Tap("PauseButton");
  Tap("MoreGames");
  EXPECT_EQ(Heard(), Expected({kLight, kLight}));
  if (HasVibrator()) {
    Tap("Button0");
    EXPECT_EQ(Heard(), Expected({})) << "the host's own page is none of the game's";
  }
  Tap("Close");
  Heard();

  Tap("Buy/ForGold");
  ASSERT_TRUE(Shows("没有空位！"));
  EXPECT_EQ(Heard(), Expected({kLight, kFailure}));

  Merge(1, 2);
  ASSERT_EQ(Tiles()[1], 2);
  EXPECT_EQ(Heard(), Expected({kSuccess})) << "a drag is no tap";
  Wait(2.5);
  Tap("Upgrade/Panel/Continue");
  Heard();

  // An upgrade of the break panel is a merge too, and its toast of good news adds nothing.
  Grid().breakPanel->OpenPanel(*Grid().grids[1]);
  Wait(1);
  if (CanTap("Break/Panel/Keys")) {
    Tap("Break/Panel/Keys");
  } else {
    Tap("Break/Panel/Advert");
    WatchAdvert();
  }
  ASSERT_EQ(Tiles()[1], 3);
  ASSERT_TRUE(Shows("升阶成功！"));
  EXPECT_EQ(Heard(), Expected({kLight, kSuccess}));

  engine::FindObjectOfType<Ostrel::WeaponUpgradeView>()->SetNextWeaponExist(true);
  Do("call WeaponUpgradeView.UpdateCompletion [40]");
  Wait(1.5);
  Do("call WeaponUpgradeView.UpdateCompletion [100]");
  Wait(2.5);
  EXPECT_EQ(Heard(), Expected({})) << "the page offers a level-up, which has not happened yet";
  Tap(CanTap("UpOffer") ? "UpOffer" : "WithoutAdvert");
  WatchAdvert();
  EXPECT_EQ(Heard(), Expected({kLight, kSuccess}));
}

TEST_P(HapticsTest, TheAgentsDeathIsHeavy) {
  Begin({.floor = 5});
  const engine::Node played = Do("play 4 reckless");
  const int losses = played["lost"].AsInt() + played["recklessLost"].AsInt();
  ASSERT_GT(losses, 0);
  const std::vector<std::string> heard = Heard();
  EXPECT_EQ(std::ranges::count(heard, kHeavy), HasVibrator() ? losses : 0);
}

TEST_P(HapticsTest, ANewPlayersFirstFloorBuzzesNowAndThenButNotOnEveryFrame) {
  options.scene = "";
  GameTest::SetUp();
  Do("play 1");
  const std::vector<std::string> heard = Heard();
  const auto count = [&](std::string_view vibration) { return std::ranges::count(heard, vibration); };
  if (!HasVibrator()) return;  // Without a host, the tutorial and the floor go as well.
  // The tutorial's taps and its three merges, then the tap on the floor's reward panel: the walk touches no control.
  EXPECT_GE(count(kLight), 8);
  EXPECT_EQ(count(kSuccess), 3);
  EXPECT_EQ(count(kLight) + count(kSuccess), std::ssize(heard));
  EXPECT_LE(std::ssize(heard), 30);
}

INSTANTIATE_TEST_SUITE_P(EitherHost, HapticsTest, testing::Values(app::HostKind::Substitute, app::HostKind::None),
                         [](const auto& host) { return host.param == app::HostKind::None ? "None" : "Substitute"; });

}  // namespace
