/*
 * Starts a run made of one hacking room and an end room, walks until the walk is locked, then
 * hacks a thing or ends the run and checks the buttons, the overlay and the hint hand. The helpers
 * look objects up in the live scene at every call, so they follow what the run creates and
 * destroys.
 */
#include "drive/interface_report.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "game/level/hacking/basic_hackable_object.h"
#include "game/level/hacking/hacking_trigger.h"
#include "game/progression/screens/ui_manager.h"
#include "run_test.h"

namespace {

using namespace Ostrel::Hacking;
using engine::SceneObject;

class HackingTest : public RunTest {
 protected:
  void WalkIntoZone(const std::string& room, int building = 1) {
    BeginAt(1, 3, {"rooms/hacking/" + room, "rooms/end"});
    // Set between `BeginAt` and `StartRun`, as one less than the building: 1 gives 0 reached, 11
    // gives 10.
    Stage()->SetBuildingReached(building - 1);
    StartRun();
    WalkUntil(IsWalkLocked);
  }

  static std::vector<engine::Ref<HackableThing>> Things() { return UIManager::Instance()->hack->HackableThings; }

  static int ButtonCount() {
    // Counts direct children by the start of their name, because the copies are called
    // "HackButton(Clone)".
    const auto& children = Ostrel::UI::PageFlowController::Instance()->GetTransform().Children();
    return static_cast<int>(
        std::ranges::count_if(children, [](auto* child) { return child->Name().starts_with("HackButton"); }));
  }

  static engine::Ref<SceneObject> Hand() { return SceneObject::Find("Hint/Hand"); }
  static bool IsOverlayShown() { return static_cast<bool>(SceneObject::Find("HackingOverlay")); }
};

TEST_F(HackingTest, TheChosenDoorDecidesTheBranch) {
  WalkIntoZone("two_doors");
  EXPECT_TRUE(IsOverlayShown());
  Wait(0.5);
  EXPECT_EQ(ButtonCount(), 2);

  Tap("HackButton(Clone)");  // The frontmost is the last revealed: the right door's.
  Wait(0.1);
  EXPECT_FALSE(IsOverlayShown());
  EXPECT_EQ(ButtonCount(), 1);
  WalkUntil([] { return Agent().GetTransform().Position().z > 13; });
  EXPECT_GT(Agent().GetTransform().Position().x, 2);
  Wait(1);
  EXPECT_EQ(ButtonCount(), 0);
}

TEST_F(HackingTest, ADeviceActsWhenItsLoadingIsOver) {
  WalkIntoZone("flame_trap");
  Wait(0.5);
  const auto animator = Things().back()->GetComponent<engine::Animator>();
  Tap("HackButton(Clone)");
  Wait(0.8);
  EXPECT_FALSE(animator->GetBool("Hacked"));
  // The flag is still down 0.8 s after the tap and up at 1.1 s, so the loading ends between the
  // two.
  Wait(0.3);
  EXPECT_TRUE(animator->GetBool("Hacked"));
}

TEST_F(HackingTest, AnEarlyChoiceEndsTheRevealAndSparesTheHint) {
  WalkIntoZone("two_doors");
  // Catches the moment when the first button is out and the second is not. A fixed wait could miss
  // it.
  ASSERT_TRUE(driver->WaitUntil([] { return ButtonCount() == 1; }, 1));
  Things().front()->Hack();
  Wait(1);
  EXPECT_FALSE(Things().back()->GetButton());
  EXPECT_FALSE(Hand());
}

TEST_F(HackingTest, TheHintHandSweepsBetweenTheButtonsAndComesLaterForAVeteran) {
  WalkIntoZone("two_doors", 11);
  // Absent at 4.5 s and there by 4.8 s, whereas in building 1 the last test finds the hand after a
  // single second.
  Wait(4.5);
  EXPECT_FALSE(Hand());
  Wait(0.3);
  ASSERT_TRUE(Hand());

  // The extremes start inverted, so the first frame sets the left one, and 400 frames leave time
  // for a sweep to reach both buttons.
  float left = engine::kInfinity, right = 0;
  for (int frame = 0; frame < 400; ++frame) {
    driver->RunFrame();
    left = std::min(left, Hand()->GetTransform().Position().x);
    right = std::max(right, Hand()->GetTransform().Position().x);
  }
  EXPECT_NEAR(left, Things().front()->GetButton()->GetTransform().Position().x, 5);
  EXPECT_NEAR(right, Things().back()->GetButton()->GetTransform().Position().x, 5);
}

TEST_F(HackingTest, NothingOfAPhaseOutlivesItsRun) {
  BeginAt(1, 3, {"rooms/hacking/two_doors", "rooms/end"});
  for (const char* ending : {"LooseGame", "ResetGame", "WinGame"}) {
    SCOPED_TRACE(ending);
    StartRun();
    WalkUntil(IsWalkLocked);
    Wait(1);
    ASSERT_TRUE(Hand());
    Do(std::string("call MyGameController.") + ending);
    Wait(0.1);
    EXPECT_EQ(ButtonCount(), 0);
    EXPECT_FALSE(Hand());
    EXPECT_FALSE(IsOverlayShown());
    // The rooms are set up once for the three endings, so each pass must return home before the
    // next `StartRun`.
    Controller()->GoHome();
  }
}

}  // namespace
