/*
 * Walks through the game's screens on three displays and checks that controls stay on the screen
 * and are tall enough to touch, that gesture captions cover no visible text and that no English is
 * left in the Chinese version. A test lists its way as stations; Visit opens them in order and
 * runs the checks on each, so most stations rely on the state that the one before left behind.
 * Configure applies the display, floor and room before the first scene, which is why a test sets
 * these before it calls Begin. Separate tests cover the camera's view, hidden labels and the size
 * of the interface atlas.
 */
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/atlas.h"
#include "framework/data/store/data_save.h"
#include "game/level/agent/player_path_follower.h"
#include "game/level/agent/player_skinner.h"
#include "game/level/floors/building.h"
#include "game/level/floors/room_pattern.h"
#include "game/progression/merge/compound_break_panel.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/merge/compound_grid.h"
#include "game/progression/upgrade/weapon_upgrade_view.h"
#include "support/home_test.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing::Contains;
using testing::EndsWith;

// The size in canvas units that the interface is scaled from. CheckControls uses it to turn pixels
// back into units.
constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
constexpr float kSmallestControl = 120;  ///< Canvas units.

struct Display {
  const char* name;
  int width, height;
  const char* language;
};

// Lets GoogleTest name the display in its messages instead of dumping the bytes of the struct.
void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

/// One screen on a way through the game.
struct Station {
  std::string screen;
  std::function<void()> open;         ///< From the station before.
  std::vector<std::string> controls;  ///< The endings of the paths of those that must be within reach.
};

// Takes two Latin letters in a row as English, so "40 S" and "x3" pass while "Free" is caught.
// Digits, Chinese characters and single letters do not count.
bool IsEnglish(std::string_view text) {
  // These are the same in every language.
  for (const char* fixed : {"OSTREL", "FLOOR ", "MISSION N°"}) {
    // Only the beginning is compared, so whatever follows one of these prefixes goes unchecked.
    if (text.starts_with(fixed)) return false;
  }
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return std::ranges::adjacent_find(text, [&](char a, char b) { return isLetter(a) && isLetter(b); }) != text.end();
}

class LayoutTest : public HomeTest, public testing::WithParamInterface<Display> {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // Set after the base's set-up, so that nothing there can replace it, and before the test calls
    // Begin.
    options.language = GetParam().language;
  }

  void Configure(engine::EngineSetup& setup) override {
    HomeTest::Configure(setup);
    // The callback reads floor and room when it runs, not when it is registered, so walkInto can
    // change them between one Begin and the next.
    setup.beforeFirstScene.push_back([this] {
      engine::Screen::SetSize(GetParam().width, GetParam().height);
      // The saved number counts from 0, floor from 1.
      Corvana::Services::CustomUserData::DataSave::Set("FloorNumber", floor - 1);
      if (room.empty()) return;
      // A reference, so that the exchange below changes the loaded building itself and not a copy
      // of its list. Entry 0 of the rooms stays as it is, and at() throws if the floor has no
      // entry 1.
      auto& plan =
          engine::Resources::Load<Ostrel::LevelDesign::Building>("buildings/first")->floors.at(floor - 1).rooms;
      plan.at(1) = engine::Resources::Load<Ostrel::LevelDesign::RoomPattern>(room);
    });
  }

  void Visit(const std::vector<Station>& stations) {
    for (const Station& station : stations) {
      // Adds the station's name to each failure below, since the checks are shared by all
      // stations.
      SCOPED_TRACE(station.screen);
      station.open();
      // Some ways out appear only after a pause.
      driver->WaitUntil([&] { return std::ranges::all_of(station.controls, CanTap); }, 10);
      // The wait may run out without failing anything. This check then reports which control is
      // missing.
      CheckControls(station.controls);
      CheckCaptionsHideNothing();
      if (options.language != "zh") continue;
      for (const std::string& text : drive::ListTexts()) EXPECT_FALSE(IsEnglish(text)) << text;
    }
  }

  static void CheckControls(const std::vector<std::string>& expected) {
    const Vec2 screen = engine::Screen::Size();
    // The tighter side decides the scale. At 450 x 1050 that is the width, 450 / 1080 = 0.417, so
    // 120 units are 50 pixels; at 720 x 960 it is the height, 960 / 1920 = 0.5, which makes 60
    // pixels.
    const float pixelsPerUnit = std::min(screen.x / kCanvasWidth, screen.y / kCanvasHeight);
    std::vector<std::string> reachable;
    for (const drive::ControlReport& control : drive::ListControls()) {
      // A control that cannot be reached at the moment is not measured. If the station expects it,
      // it is missed at the end.
      if (!control.reachable) continue;
      reachable.push_back(control.path);
      // Half a pixel of tolerance on every side allows for rounding in the layout.
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(control.rect.Min(), Vec2(-0.5f))) &&
                  glm::all(glm::lessThanEqual(control.rect.Max(), screen + 0.5f)))
          << control.path << " leaves the screen";
      EXPECT_GE(control.rect.height / pixelsPerUnit, kSmallestControl - 0.5f) << control.path;
    }
    for (const std::string& ending : expected) EXPECT_THAT(reachable, Contains(EndsWith(ending)));
  }

  /// The caption of a hand that shows a gesture lies on no text that would be in sight without it, as it once did on
  /// the level of the weapon that the hand swipes.
  static void CheckCaptionsHideNothing() {
    constexpr float kTouching = 1;  ///< Pixels that two texts may share.
    const std::vector<drive::TextReport> texts = drive::ListTextBoxes();
    for (auto caption = texts.begin(); caption != texts.end(); ++caption) {
      // A caption that is itself covered cannot hide anything from the player.
      if (caption->object->Path().find("Finger/Caption/") == std::string::npos || !caption->coveredBy.empty()) continue;
      const engine::SceneObject& backing = caption->object->GetTransform().Parent()->Owner();
      // Only texts listed before the caption are compared, as those that lie beneath it.
      for (auto below = texts.begin(); below != caption; ++below) {
        const engine::Rect common = below->rect.Intersection(caption->rect);
        if (common.width <= kTouching || common.height <= kTouching) continue;
        // A text covered by nothing but the caption's own backing would be in sight without the
        // caption, so the backing does not count as a cover. Anything else on top of the text
        // does.
        const bool hiddenAnyway =
            std::ranges::any_of(below->coveredBy, [&](const auto& cover) { return cover != &backing; });
        EXPECT_TRUE(hiddenAnyway) << caption->object->Path() << " \"" << caption->text << "\" lies on "
                                  << below->object->Path() << " \"" << below->text << "\"";
      }
    }
  }

  std::function<void()> Taps(std::vector<std::string> controls) {
    // The list is captured by value because the function runs later, inside Visit, when the
    // argument of Taps is gone.
    return [this, controls] {
      for (const std::string& control : controls) Tap(control);
    };
  }

  std::function<void()> Calls(std::string operation) {
    return [this, operation] { Do("call " + operation); };
  }

  void HoldFor(double seconds) {
    drive::Down(*driver, engine::Screen::Size() * Vec2(0.5f, 0.8f));
    Wait(seconds);
    drive::Up(*driver);
  }

  int floor = 1;
  std::string room;  ///< Takes the place of the floor's first room.
};

TEST_P(LayoutTest, EveryStepOfTheTutorialFits) {
  // saved is copied into the inner function for the same reason. A station that resumes starts the
  // game afresh and does not depend on the one before it.
  const auto resume = [this](Saved saved) { return [this, saved] { Begin(saved); }; };
  Visit({
      {"welcome", resume({.step = GUIDE_STATE::NONE}), {"Welcome/Panel/Next"}},
      {"armoury", Taps({"Next"}), {"Briefing/Panel/Next"}},
      {"buy", Taps({"Next"}), {"Buy/ForGold"}},
      {"merge", Taps({"Buy/ForGold"}), {}},
      {"first new weapon", [&] { Merge(2, 1); }, {"Upgrade/Panel/Continue"}},
      {"boost", Taps({"Continue", "Buy/ForGold"}), {"Board/Boost"}},
      {"gear", resume({.step = GUIDE_STATE::THREE, .highest = 4, .tiles = {4}}), {"GearButton"}},
      {"swipe", Taps({"GearButton"}), {"Backpack/Panel/Close"}},
      {"start", resume({.step = GUIDE_STATE::FIVE, .highest = 4, .tiles = {4}}), {"Home/Start"}},
      {"hold", Taps({"Home/Start"}), {}},
      {"release", [&] { HoldFor(0.5); }, {}},
  });
}

TEST_P(LayoutTest, EveryScreenOfHomeFits) {
  const auto openLevelUp = [&] {
    // Closes the break panel that the station before left open.
    Tap("Decline");
    engine::FindObjectOfType<Ostrel::WeaponUpgradeView>()->SetNextWeaponExist(true);
    Do("call WeaponUpgradeView.UpdateCompletion [40]");
  };
  // Slots 1 and 2 hold the highest level, so Merge(2, 1) makes a 15 and brings up the panel for a
  // new weapon. The break panel is then opened for grids[2], the 9 in the third slot.
  Begin({.highest = 14, .tiles = {14, 14, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}, .keys = 9});
  Visit({
      {"home", [] {}, {"Home/Start", "PauseButton", "GearButton", "ShopButton", "Board/Boost", "Buy/ForGold"}},
      {"shop", Taps({"ShopButton"}), {"Shop/Panel/Close", "WeaponLvl10/ForGold"}},
      {"weapons", Taps({"Close", "GearButton"}), {"Backpack/Panel/Close", "WeaponTab", "SkinTab"}},
      {"outfits", Taps({"SkinTab"}), {"Backpack/Panel/Close", "WeaponTab"}},
      {"pause", Taps({"Close", "PauseButton"}), {"Close", "Resume", "MoreGames", "Privacy", "Agreement", "Leave"}},
      {"more games", Taps({"MoreGames"}), {"Button0"}},
      {"privacy", Taps({"Button0", "Privacy"}), {"Button0"}},
      {"agreement", Taps({"Button0", "Agreement"}), {"Button0"}},
      {"exit", Taps({"Button0", "Links/Leave"}), {"Panel/Stay", "Panel/Leave"}},
      {"home again", Taps({"Stay", "Resume"}), {"Home/Start"}},
      {"new weapon", [&] { Merge(2, 1); }, {"Upgrade/Panel/Advert", "Upgrade/Panel/Continue"}},
      {"advert", Taps({"Panel/Advert"}), {"HostAdvert/Close"}},
      {"rewarded", [&] { WatchAdvert(); }, {"Home/Start"}},
      {"break", [&] { Grid().breakPanel->OpenPanel(*Grid().grids[2]); }, {"Break/Panel/Keys", "Break/Panel/Decline"}},
      {"level-up", openLevelUp, {"BoostOffer", "BoostDecline"}},
  });
}

TEST_P(LayoutTest, EveryScreenOfARunFits) {
  const auto walkInto = [this](int number, std::string first) {
    return [=, this] {
      // Both must be set before Begin, which leads to the callback in Configure. An empty name
      // matters too: it clears the room that an earlier station chose.
      floor = number;
      room = first;
      Begin({});
      Tap("Home/Start");
      HoldFor(5);
      Wait(1);
    };
  };
  // The run is lost twice on purpose, as the skip button is expected only on the try after the
  // second loss.
  Visit({
      {"hacking", walkInto(4, "rooms/hacking/two_doors"), {"HackButton(Clone)"}},
      {"lose", Calls("MyGameController.LooseGame"), {"Lose/Retry"}},
      {"second try", Taps({"Retry", "Home/Start"}), {}},
      {"second loss", Calls("MyGameController.LooseGame"), {"Lose/Retry"}},
      {"skip", Taps({"Retry", "Home/Start"}), {"Skip/Button"}},
      {"elevator", Taps({"Skip/Button"}), {"Elevator/Panel/Advert", "Elevator/Panel/Continue"}},
      {"boss", walkInto(10, ""), {"Fight"}},
      {"fight", Taps({"Fight"}), {}},
      {"win", Calls("MyGameController.WinGame"), {"Win/Panel/Advert", "Win/Panel/Continue"}},
  });
}

TEST_P(LayoutTest, AGuardThatCanReachTheAgentIsInViewWhereverThePathLeads) {
  constexpr float kPathLimit = 3.5f, kGuardLimit = 4.5f, kGuardReach = 7, kHeadHeight = 1.9f;
  Begin({});
  Tap("Home/Start");
  const auto agent = Ostrel::PlayerSkinner::Instance()->CurrentPlayer();
  // Otherwise the follower could move the agent away from the spot set below. The assertion after
  // the wait makes sure that it stayed.
  agent->GetComponent<Ostrel::PlayerPathFollower>()->SetEnabled(false);
  const engine::Rect screen = engine::Rect::FromCorners(Vec2(0), engine::Screen::Size());

  for (const float x : {-kPathLimit, kPathLimit}) {
    agent->GetTransform().SetPosition({x, 0, -3});
    // Gives the camera time to catch up with the jump.
    Wait(1.5);
    ASSERT_EQ(agent->GetTransform().Position().x, x);
    for (int degrees = -90; degrees <= 90; degrees += 10) {
      const Vec3 reach = engine::Euler({0, degrees, 0}) * engine::kForward * kGuardReach;
      // The guard stands 7 units from the agent but no further out than its limit. At x = 3.5 and
      // 90 degrees, 10.5 is clamped to 4.5; straight ahead the head is at z = 7 - 3 = 4.
      const Vec3 head{std::clamp(x + reach.x, -kGuardLimit, kGuardLimit), kHeadHeight, reach.z - 3};
      EXPECT_TRUE(screen.Contains(Vec2(engine::Camera::Main()->WorldToScreen(head)))) << x << " at " << degrees;
    }
  }
}

// One display is narrower than the canvas, one has its exact proportions and one is wider, so
// width and height each get to limit the scale. The search for English runs on the Chinese one
// only.
INSTANTIATE_TEST_SUITE_P(Displays, LayoutTest,
                         testing::Values(Display{"9:21 in English", 450, 1050, "en"},
                                         Display{"9:16 in Chinese", 540, 960, "zh"},
                                         Display{"3:4 in English", 720, 960, "en"}));

using TranslationTest = HomeTest;

TEST_F(TranslationTest, NoLabelIsLeftInEnglishThoughItsScreenIsHidden) {
  options.language = "zh";
  for (const char* scene : {"loading", "game"}) {
    options.scene = scene;
    Begin({});
    const auto labels = engine::FindObjectsOfType<engine::Label>(engine::Inactive::Include);
    // Without any labels the loop below would pass without having checked anything.
    EXPECT_FALSE(labels.empty());
    for (const auto& label : labels)
      EXPECT_FALSE(IsEnglish(label->Text())) << label->Owner().Path() << ": " << label->Text();
  }
}

using AtlasTest = HomeTest;

TEST_F(AtlasTest, TheLoadingAndHomeScreensFitTheInterfaceAtlasWithoutGrowingIt) {
  options.scene = "loading";
  Begin({});
  engine::Atlas& atlas = engine::Global<engine::Atlas>();
  // Taken once the loading scene is up, as the state that painting must not change.
  const int side = atlas.GetTexture()->Width(), generation = atlas.Generation();
  const auto paint = [] {
    engine::InterfaceLists lists;
    // Raises the drawing event by hand and drops the lists, since only the effect on the atlas
    // matters.
    engine::Graphics::OnDrawInterface().Raise(lists);
  };
  for (int frame = 0; frame < 10; ++frame) {
    paint();
    Wait(0.1f);
  }
  EXPECT_EQ(atlas.GetTexture()->Width(), side);
  EXPECT_EQ(atlas.Generation(), generation);
  ASSERT_TRUE(driver->WaitUntil([] { return engine::Scenes::Active()->Name() == "game"; }, 30));
  Wait(1);
  paint();
  // Only the width is compared here; the generation may have changed on the way to the home
  // screen.
  EXPECT_EQ(atlas.GetTexture()->Width(), side);
}

}  // namespace
