#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/host/substitute_host.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "framework/core/log/console_tag_enabler_object.h"
#include "framework/core/log/harbek_log.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/upgrade/weapon_upgrade_view.h"
#include "support/home_test.h"

namespace {

// The kinds of feedback that the game asks for.
constexpr std::string_view kLight = "ImpactLight";
constexpr std::string_view kSuccess = "Success";
constexpr std::string_view kFailure = "Failure";
constexpr std::string_view kHeavy = "ImpactHeavy";

/// What the phone's vibrator hears for each of them.
const std::map<std::string, std::string, std::less<>> kVibrations = {
    {std::string(kLight), "vibrate(300L)"},
    {std::string(kSuccess), "vibrate([0,70,50,70], -1)"},
    {std::string(kFailure), "vibrate([0,75,50,75,50,75], -1)"},
    {std::string(kHeavy), "vibrate(1000L)"},
};

/// The same touches with the substitute host, whose vibrator notes what it hears, and with none, which must stay silent
/// without failing. Either way the game asks for the same feedback, as the handler's log says.
class HapticsTest : public HomeTest, public testing::WithParamInterface<app::HostKind> {
 protected:
  HapticsTest() { options.host = GetParam(); }

  void Configure(engine::EngineSetup& setup) override {
    HomeTest::Configure(setup);
    setup.beforeFirstScene.push_back([this] {
      _asked.clear();
      _looked = _heard = 0;
      HarbekLog::consoleTagEnablerObject()->EnableTag(HarbekLog::LogSource::Harbek, true);
      engine::Log::OnMessage().Add([this](const engine::LogEntry& entry) {
        constexpr std::string_view kTrigger = "[harbek]: Trigger iOS feedback generator ";
        if (!entry.message.starts_with(kTrigger)) return;
        const std::string_view rest = std::string_view(entry.message).substr(kTrigger.size());
        _asked.emplace_back(rest.substr(0, rest.find(',')));
      });
    });
  }

  static bool HasVibrator() { return GetParam() == app::HostKind::Substitute; }

  /// The kinds of feedback that the game asked for since the last look. The vibrator, if there is one, must have
  /// heard each of them, and nothing else.
  std::vector<std::string> Felt() {
    std::vector<std::string> felt(_asked.begin() + std::min(std::exchange(_looked, _asked.size()), _asked.size()),
                                  _asked.end());
    std::vector<std::string> vibrations;
    for (const std::string& kind : felt) {
      const auto vibration = kVibrations.find(kind);
      if (vibration == kVibrations.end())
        ADD_FAILURE() << "no vibration is known for " << kind;
      else
        vibrations.push_back(vibration->second);
    }
    EXPECT_EQ(Heard(), HasVibrator() ? vibrations : std::vector<std::string>{})
        << "for " << testing::PrintToString(felt);
    return felt;
  }

  static std::vector<std::string> Kinds(std::initializer_list<std::string_view> kinds) {
    return {kinds.begin(), kinds.end()};
  }

 private:
  /// What the vibrator heard since the last look.
  std::vector<std::string> Heard() {
    if (!engine::CurrentHost()) return {};
    std::vector<std::string> heard;
    for (const std::string& call : dynamic_cast<app::SubstituteHost&>(*engine::CurrentHost()).Calls()) {
      if (call.starts_with("vibrate(")) heard.push_back(call);
    }
    return {heard.begin() + std::min(std::exchange(_heard, heard.size()), heard.size()), heard.end()};
  }

  std::vector<std::string> _asked;
  std::size_t _looked = 0;
  std::size_t _heard = 0;
};

TEST_P(HapticsTest, ATapIsLightAMergeOrALevelUpSucceedsAndARefusalFails) {
  Begin({.tiles = {1, 1}, .keys = 3});
  ASSERT_EQ(engine::CurrentHost() != nullptr, HasVibrator());

  Tap("ShopButton");
  EXPECT_EQ(Felt(), Kinds({kLight}));
  Tap("Shop/Panel/Close");
  EXPECT_EQ(Felt(), Kinds({kLight}));
  Tap("PauseButton");
  Tap("MoreGames");
  EXPECT_EQ(Felt(), Kinds({kLight, kLight}));
  if (HasVibrator()) {
    Tap("Button0");
    EXPECT_EQ(Felt(), Kinds({})) << "the host's own page is none of the game's";
  }
  Tap("Close");
  Felt();

  Tap("Buy/ForGold");
  ASSERT_TRUE(Shows("没有空位！"));
  EXPECT_EQ(Felt(), Kinds({kLight, kFailure}));

  Merge(1, 2);
  ASSERT_EQ(Tiles()[1], 2);
  EXPECT_EQ(Felt(), Kinds({kSuccess})) << "a drag is no tap";
  Wait(2.5);
  Tap("Upgrade/Panel/Continue");
  Felt();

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
  EXPECT_EQ(Felt(), Kinds({kLight, kSuccess}));

  engine::FindObjectOfType<Ostrel::WeaponUpgradeView>()->SetNextWeaponExist(true);
  Do("call WeaponUpgradeView.UpdateCompletion [40]");
  Wait(1.5);
  Do("call WeaponUpgradeView.UpdateCompletion [100]");
  Wait(2.5);
  EXPECT_EQ(Felt(), Kinds({})) << "the page offers a level-up, which has not happened yet";
  Tap(CanTap("UpOffer") ? "UpOffer" : "WithoutAdvert");
  WatchAdvert();
  EXPECT_EQ(Felt(), Kinds({kLight, kSuccess}));
}

TEST_P(HapticsTest, TheAgentsDeathIsHeavy) {
  Begin({.floor = 5});
  const engine::Node played = Do("play 4 reckless");
  const int losses = played["lost"].AsInt() + played["recklessLost"].AsInt();
  ASSERT_GT(losses, 0);
  EXPECT_EQ(std::ranges::count(Felt(), kHeavy), losses);
}

/// A new install, from the loading scene on.
class NewPlayerHapticsTest : public HapticsTest {
 protected:
  void SetUp() override {
    options.scene = "";
    GameTest::SetUp();
  }
};

TEST_P(NewPlayerHapticsTest, TheFirstFloorBuzzesNowAndThenButNotOnEveryFrame) {
  Do("play 1");
  const std::vector<std::string> felt = Felt();
  const auto count = [&](std::string_view kind) { return std::ranges::count(felt, kind); };
  // The tutorial's taps and its three merges, then the tap on the floor's reward panel: the walk touches no control.
  EXPECT_GE(count(kLight), 8);
  EXPECT_EQ(count(kSuccess), 3);
  EXPECT_EQ(count(kLight) + count(kSuccess), std::ssize(felt)) << testing::PrintToString(felt);
  EXPECT_LE(std::ssize(felt), 30);
}

const auto kHostName = [](const auto& host) { return host.param == app::HostKind::None ? "None" : "Substitute"; };
INSTANTIATE_TEST_SUITE_P(EitherHost, HapticsTest, testing::Values(app::HostKind::Substitute, app::HostKind::None),
                         kHostName);
INSTANTIATE_TEST_SUITE_P(EitherHost, NewPlayerHapticsTest,
                         testing::Values(app::HostKind::Substitute, app::HostKind::None), kHostName);

}  // namespace
