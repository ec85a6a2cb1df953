/*
 * Drives the interface with scripted fingers and checks who receives each touch. Show builds a
 * page from a short description, then Down, Move, Up and Tap act on it at points measured from the
 * page's middle, and the tests read click counts, noted events or positions. Handlers are attached
 * after Show, because the controls must exist by then. ScrollTest builds on the same fixture with
 * a list and a bar that are linked to each other.
 */
#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Notes its drags, and lets touches through to the drop target while it is dragged.
class Tile final : public Behaviour, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override {
    // Once dragged, the tile lies under the finger and would be found as its own drop target. This
    // needs a Graphic on the same object.
    GetComponent<Graphic>()->SetHitTarget(false);
    heard.push_back("begin");
  }

  void OnDrag(const PointerEvent& event) override { GetTransform().SetPosition(Vec3(event.position, 0)); }

  void OnEndDrag(const PointerEvent& event) override {
    // Nothing is under the finger when the drag is broken off, so `under` can be null.
    heard.push_back("end on " + (event.under ? event.under->Name() : "nothing"));
  }

  std::vector<std::string> heard;
};

class LeftHalfOnly final : public Behaviour, public HitFilter {
  bool AcceptsHit(Vec2 point) const override { return point.x < 270; }
};

class TouchTest : public InterfaceTest {
 protected:
  // Registered so that page descriptions can name these two types.
  void Configure(EngineSetup& setup) override { setup.types.Add<Tile, LeftHalfOnly>(); }

  void CountClicks(std::string_view path) {
    At<Button>(path).OnClick.Add([this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(TouchTest, ATouchGoesToTheTopmostGraphicThatTakesIt) {
  struct Case {
    const char* cover;
    const char* hit;
  };
  // The touch is 30 to the right of the middle. A cover 10 wide reaches only 5 and misses it, but
  // turned by 90 degrees it reaches 50 and takes it. In the last case the child reaches 49.5, yet
  // its clip ends at 5. A plain Image takes touches only beside a Button, and an explicit
  // `hitTarget: false` overrules that.
  for (const auto& [cover, hit] : {
           Case{"Image: {}", "Below"},
           Case{"Image: {hitTarget: true, color: clear}", "Cover"},
           Case{"Image: {}, Button: {}", "Cover"},
           Case{"Image: {hitTarget: false}, Button: {}", "Below"},
           Case{"Image: {hitTarget: true, enabled: false}", "Below"},
           Case{"Image: {hitTarget: true}, active: false", "Below"},
           Case{"Image: {hitTarget: true}, scale: [1, 0, 1]", "Below"},
           Case{"Image: {hitTarget: true}, CanvasGroup: {touchable: false}", "Below"},
           Case{"Image: {hitTarget: true}, Canvas: {sortOrder: -1}", "Below"},
           Case{"Image: {hitTarget: true}, LeftHalfOnly: {}", "Below"},
           Case{"Image: {hitTarget: true}, rect: {size: [10, 100]}", "Below"},
           Case{"Image: {hitTarget: true}, rect: {size: [10, 100]}, rotation: [0, 0, 90]", "Cover"},
           Case{"Clip: {}, rect: {size: 10}, children: {Large: {rect: {size: 99}, Image: {hitTarget: true}}}", "Below"},
       }) {
    SCOPED_TRACE(cover);
    Show("Below: {Image: {hitTarget: true}}, Cover: {" + std::string(cover) + "}");
    EXPECT_EQ(EventSystem::Hit(OnScreen({30, 0}))->Name(), hit);
    // Removes the page at once, so that the next case finds only its own.
    DestroyImmediate(screen);
  }
}

TEST_F(TouchTest, AFingerIsOverTheInterfaceOnlyWhereSomethingTakesIt) {
  Show("Start: {base: ui/kit/icon_button}, Title: {base: ui/kit/label, with: {text: Floor}}");
  Down({0, 0});
  EXPECT_TRUE(Input::FindFinger(0)->IsOverInterface());
  Move({0, 200});
  EXPECT_FALSE(Input::FindFinger(0)->IsOverInterface());
}

TEST_F(TouchTest, AButtonClicksWhenAFingerGoesDownAndUpOnItAndNotOtherwise) {
  Show("Start: {base: ui/kit/icon_button}");
  CountClicks("Start");
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);

  // Three broken presses follow: one lifted elsewhere, one begun elsewhere and one cut off by the
  // loss of focus. The tap after them meets a button that is not interactable.
  Down({0, 0});
  Move({0, 300});
  Up();
  Down({0, 300});
  Move({0, 0});
  Up();
  Down({0, 0});
  GetEngine().SetFocus(false);
  At<Button>("Start").SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AFingerThatWalksTheAgentDoesNotKeepAnotherFromAButton) {
  Show("Hack: {base: ui/kit/icon_button}");
  CountClicks("Hack");
  Down({0, -400}, 1);
  Tap({0, 0}, 2);
  EXPECT_EQ(clicks, 1);
}

// A finger works only what a person has seen: the press of a finger that was down before a control came into sight
// never clicks it, whatever brought it, and a tap that begins after it does at once.
TEST_F(TouchTest, APressThatBeganBeforeAControlWasShownNeverClicksItButTheNextTapDoes) {
  const struct {
    const char* name;
    const char* page;   ///< More fields of the page that holds `Start`, each after a comma.
    const char* start;  ///< And of `Start`.
    // Runs while the finger is held down, and brings `Start` into play.
    std::function<void()> show;
  } cases[] = {
      {"its page opens over another button", ", active: false", "", [this] { At("Page").Owner().SetActive(true); }},
      {"it is made interactable", "", ", Button: {interactable: false}",
       [this] { At<Button>("Page/Start").SetInteractable(true); }},
      {"it is enabled", "", ", Button: {enabled: false}", [this] { At<Button>("Page/Start").SetEnabled(true); }},
      {"it waits out its entrance", "", ", Motion: {kind: Slide, delay: 0.5}", [this] { Wait(1); }},
      {"its page fades in", ", CanvasGroup: {alpha: 0}", "", [this] { At<CanvasGroup>("Page").SetAlpha(1); }},
      {"it is hidden and shown again", "", "",
       [this] {
         At("Page/Start").Owner().SetActive(false);
         // Lets the interface see the button gone before it returns.
         RunFrames();
         At("Page/Start").Owner().SetActive(true);
       }},
  };
  for (const auto& [name, page, start, show] : cases) {
    SCOPED_TRACE(name);
    // Doubled braces come out as single ones, and the two plain pairs take the case's fields. The
    // first case gives `Page: {rect: {}, active: false, children: ...}`.
    Show(
        fmt::format("Below: {{base: ui/kit/icon_button}}, Page: {{rect: {{}}{}, children: {{Start: {{base: "
                    "ui/kit/icon_button{}}}}}}}",
                    page, start));
    int below = 0;
    At<Button>("Below").OnClick.Add([&below] { ++below; });
    // The counter belongs to the fixture and would otherwise carry over from the case before.
    clicks = 0;
    CountClicks("Page/Start");
    Down({0, 0});
    show();
    RunFrames();
    Up();
    EXPECT_EQ(clicks, 0) << "the finger was down before it was shown";
    // In the first case the press began on `Below` but is lifted over `Start`, so neither may
    // click.
    EXPECT_EQ(below, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "a tap that begins after it is shown";
    // The page must go before `below` leaves scope, as a handler on it holds a reference to that
    // counter.
    DestroyImmediate(screen);
  }
}

TEST_F(TouchTest, AControlPressedAsItGoesOutOfSightIsReleasedAndNeverClicked) {
  Show("Page: {rect: {}, CanvasGroup: {}, children: {Start: {base: ui/kit/icon_button}}}");
  CountClicks("Page/Start");
  const auto sunk = [this] { return At<Image>("Page/Start").Sunk(); };
  Down({0, 0});
  ASSERT_GT(sunk(), 0);
  At<CanvasGroup>("Page").SetAlpha(0);
  RunFrames();
  EXPECT_EQ(sunk(), 0);
  // Shown again before the finger lifts, so the button is in sight at that moment and only the
  // broken press can prevent the click.
  At<CanvasGroup>("Page").SetAlpha(1);
  RunFrames();
  Up();
  EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AHandlerThatThrowsOrDestroysItsButtonLeavesTheInterfaceWorking) {
  Show("Back: {base: ui/kit/icon_button}, Front: {base: ui/kit/icon_button}");
  CountClicks("Back");
  // The button is destroyed inside its own click, and the next call through the reference throws.
  // The second tap then reaches `Back`, which lay underneath.
  At<Button>("Front").OnClick.Add([front = Ref(At("Front").Owner())] {
    DestroyImmediate(front);
    front->SetActive(false);
  });
  Tap({0, 0});
  EXPECT_EQ(TakeExceptions().size(), 1u);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

// The slot spans heights 150 to 250, clear of the tile until it is dragged there. The tile comes
// later and so lies on top.
constexpr std::string_view kTileAndSlot =
    "Slot: {rect: {size: 100, position: [0, 200]}, Image: {hitTarget: true}}, Tile: {rect: {size: 100}, Image: {}, "
    "Tile: {}}";

TEST_F(TouchTest, ADragBeginsPastTheThresholdAndEndsOnWhatIsUnderTheFinger) {
  Show(kTileAndSlot);
  Make<EventSystem>()->SetDragThreshold(20);
  Down({0, 0});
  Move({0, 19});
  EXPECT_TRUE(At<Tile>("Tile").heard.empty());
  Move({0, 200});
  // A second finger taps during the drag and must neither end it nor be noted.
  Tap({0, 200}, 2);
  Up();
  EXPECT_THAT(At<Tile>("Tile").heard, ElementsAre("begin", "end on Slot"));
}

TEST_F(TouchTest, ADragEndsOnNothingWhenTheFocusIsLostEvenIfItsObjectWasHidden) {
  Show(kTileAndSlot);
  Down({0, 0});
  Move({0, 200});
  At("Tile").Owner().SetActive(false);
  // The finger is still over the slot, but a drag that is broken off must not count as a drop.
  GetEngine().SetFocus(false);
  EXPECT_THAT(At<Tile>("Tile").heard, ElementsAre("begin", "end on nothing"));
}

TEST_F(TouchTest, TabsTurnEachOtherOffAndACheckBoxFlips) {
  Show(R"(Skins: {base: ui/kit/tab, rect: {position: [0, 200]}, Toggle: {isOn: true}},
          Weapons: {base: ui/kit/tab}, Triple: {base: ui/kit/check_box, rect: {position: [0, -200]}})");
  std::vector<std::string> heard;
  for (const std::string name : {"Skins", "Weapons", "Triple"}) {
    At<Toggle>(name).OnValueChanged.Add([&heard, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
  }
  // The second tap on `Weapons` is not heard: a tab that is on stays on, while the check box turns
  // off again.
  for (const float y : {0, 0, -200, -200}) Tap({0, y});
  EXPECT_THAT(heard, ElementsAre("Skins off", "Weapons on", "Triple on", "Triple off"));
  EXPECT_TRUE(At("Weapons/On").Owner().ActiveSelf());
  EXPECT_FALSE(At("Skins/On").Owner().ActiveSelf());
}

TEST_F(TouchTest, AnInputFieldTakesTypingFromAClickUntilATouchElsewhere) {
  Show("Group: {base: ui/kit/input_field}");
  const auto type = [this](std::string_view text) {
    Input::TypeText(text);
    RunFrames();
  };
  type("no");
  Tap({0, 0});
  type("A组");
  // Takes off the whole last character, though it is three bytes long in UTF-8.
  Input::KeyDown(Key::Backspace);
  RunFrames();
  Tap({0, 300});
  type("no");
  EXPECT_EQ(At<InputField>("Group").Text(), "A");
  EXPECT_EQ(At<Label>("Group/Label").Text(), "A");
}

/// Ten buttons of 100 in a view of 400: 600 to scroll.
class ScrollTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    Show(R"(Bar: {rect: {size: [20, 400], position: [250, 0]}, Image: {}, ScrollBar: {vertical: true, handle: Handle},
                  children: {Handle: {}}},
            List: {base: ui/kit/list, with: {spacing: 0}, rect: {size: 400}, ScrollView: {bar: ../Bar}, children: {
              Content: {children: {Row$i: {repeat: 10, base: ui/kit/button, rect: {size: [400, 100]}}}}}})");
  }

  // 0 at the top of the list and 600 at its end; negative when pulled past the top.
  float Scrolled() { return At("List/Content").AnchoredPosition().y; }
};

TEST_F(ScrollTest, DraggingARowScrollsTheListWithTheFingerInsteadOfClicking) {
  CountClicks("List/Content/Row2");
  Down({0, -50});
  Move({0, -40});
  Move({30, 110});
  // Holding still lets the speed die away, so that the list does not glide on after the finger
  // lifts.
  Wait(0.5);
  Up();
  Wait(1);
  // The content follows from the first move on: 110 - (-40) = 150. The sideways 30 is ignored.
  EXPECT_NEAR(Scrolled(), 150, 0.1f);
  EXPECT_EQ(At("List/Content").AnchoredPosition().x, 0);
  // The normalized position runs from 1 at the top to 0 at the end: 1 - 150 / 600 = 0.75.
  EXPECT_NEAR(At<ScrollView>("List").NormalizedPosition().y, 0.75f, 1e-3f);
  EXPECT_EQ(clicks, 0);

  // `Row2` began around -50 and has moved up by 150, so it is now found at 100.
  Tap({0, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AFlickGlidesOnAndComesToRest) {
  Down({0, -100});
  for (float y = -90; y <= 0; y += 10) Move({0, y});
  Up();
  const float released = Scrolled();
  Wait(3);
  const float rested = Scrolled();
  EXPECT_GT(rested, released + 100);
  Wait(1);
  // Exact equality: the glide must really stop, not just become slow.
  EXPECT_EQ(Scrolled(), rested);
}

TEST_F(ScrollTest, ContentPulledPastAnEndResistsAndSpringsBack) {
  Down({0, 150});
  Move({0, 140});
  Move({0, -60});
  // The finger goes 200 down from 140, but the content must follow by less than 150.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  EXPECT_GT(At<ScrollView>("List").NormalizedPosition().y, 1);
  Up();
  Wait(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(ScrollTest, TheWheelAndTheBarScrollTooAndStopAtTheEnds) {
  // The handle's share of the bar is the view's share of the content: 400 × 400 / 1000 = 160.
  EXPECT_FLOAT_EQ(BoundsOf("Bar/Handle").height, 160);
  // Brings the pointer over the list, so that the wheel has something to scroll.
  Move({0, 0});
  Input::Scroll(-100);
  RunFrames();
  EXPECT_NEAR(Scrolled(), 600, 0.1f);

  Down({250, -120});
  // The handle has 400 - 160 = 240 to travel. Its middle goes from -120, the end, up by half of
  // that, and half of 600 is 300.
  Move({250, 0});
  EXPECT_NEAR(Scrolled(), 300, 0.1f);
}

}  // namespace
