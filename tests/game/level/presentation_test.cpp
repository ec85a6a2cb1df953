#include "actor_test.h"
#include "arena_test.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/characters/guy_ui_pins.h"
#include "game/level/floors/stage_controller.h"
#include "game/level/flow/new_weapon_popup.h"
#include "game/level/hud/stage_counter.h"
#include "game/level/pages/end_stage_transition.h"
#include "game/level/pages/page_flow_controller.h"
#include "game/level/presentation/audio_manager.h"
#include "game/level/variables/variable_ref.h"

namespace {

using engine::Vec3;
using PresentationTest = ActorTest;

TEST_F(PresentationTest, AFadeCoversActsHoldsAndUncoversEvenWhileGameTimeStands) {
  const auto fade = SpawnA<Ostrel::EndStageTransition>(
      "{EndStageTransition: {transitionOverlay: Veil}, children: {Veil: {active: false, rect: {}, Image: {}}}}");
  const auto veil = fade->transitionOverlay;
  int acted = 0;
  // Game time stands still for the whole test, so a fade that moves at all must be running on real
  // time.
  engine::Time::SetScale(0);
  fade->Transition(1, 1, 1, engine::kBlack, true, [&] { ++acted; });
  // The fade takes 1 s in, 1 s covered and 1 s out. The samples at 0.5, 1.5 and 2.5 s fall in the
  // middle of each, and the action has run once by the second.
  for (const auto& [wait, alpha, times] : {std::tuple{0.5, 0.5, 0}, {1, 1, 1}, {1, 0.5, 1}}) {
    Wait(wait);
    EXPECT_NEAR(veil->GetColor().a, alpha, 0.06);
    EXPECT_EQ(acted, times);
  }
  Wait(0.6);
  EXPECT_FALSE(veil->Owner().ActiveSelf());

  // The fifth argument is now false, so this fade follows game time; with the scale still at 0 it
  // covers the screen and never begins to uncover.
  fade->Transition(0, 1, 1, engine::kBlack, false, [&] { ++acted; });
  EXPECT_EQ(acted, 2) << "with no fade-in it acts at once";
  Wait(3);
  EXPECT_EQ(veil->GetColor().a, 1) << "this one waits for game time";
}

TEST_F(PresentationTest, TheJingleReplacesTheMusicAndEveryOtherSoundLiftsAnAdvertsMute) {
  const auto audio = SpawnA<AudioManager>(R"(
AudioManager: {bgmSource: Music, musicSource: Steps, shootSource: Aim, bgm: sounds/music, lose: sounds/lose,
               footsteps: sounds/footsteps}
children: {$item: {repeat: [Music, Steps, Aim], AudioSource: {}}}
)");
  const auto music = audio->bgmSource;
  audio->StartBgm();
  // Stands for the mute of an advert. The jingle changes the clip and leaves the mute on; the
  // footsteps lift it.
  music->SetMute(true);
  audio->StartLose();
  EXPECT_EQ(music->Clip(), audio->lose);
  EXPECT_TRUE(music->Mute());
  audio->StartWalk();
  EXPECT_FALSE(music->Mute());
  // Long enough for the jingle to run out, while the footsteps go on playing.
  Wait(10);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(audio->musicSource->IsPlaying());

  // The first pass stops the jingle and brings the music back; the second finds the music already
  // on and must not silence it.
  for (const char* playing : {"the jingle", "the music"}) {
    audio->StopLose();
    EXPECT_TRUE(music->IsPlaying() && music->Clip() == audio->bgm) << "after stopping " << playing;
  }
}

TEST_F(PresentationTest, APinGlidesUpAndDropsAtOnce) {
  const auto pin = Make<Ostrel::GuyUiPins>();
  pin->SetLocalPosition({0, 100, 0});
  RunFrames(2);
  // After two frames the pin has left 0 but is not yet halfway to 100, so it glides. The way down
  // to 10 is done after one frame.
  EXPECT_THAT(pin->GetTransform().LocalPosition().y, testing::AllOf(testing::Gt(0), testing::Lt(50)));
  Wait(2);
  pin->SetLocalPosition({0, 10, 0});
  RunFrames();
  EXPECT_THAT(pin->GetTransform().LocalPosition(), IsNear(Vec3(0, 10, 0)));
}

TEST_F(PresentationTest, EveryFifthBuildingShowsTheBossIconWithinFiveSeconds) {
  const auto checker = Spawn(R"(
BossChecker: {_currentBuildingId: variables/building_number, _bossIcon: Boss, _moneyIcon: Money}
children: {$item: {repeat: [Boss, Money], rect: {}, Image: {}}}
)");
  for (const auto& [building, icon] : {std::pair{5, "Boss"}, {6, "Money"}, {10, "Boss"}}) {
    // Written to the shared variable that the checker was given by name. The wait of 5.1 s then
    // outlasts its interval between two checks.
    engine::Resources::Load<IntVariable>("variables/building_number")->Value = building;
    Wait(5.1);
    const auto shown = checker->GetComponentsInChildren<engine::Image>();
    // The hidden icon is left out of the search, so exactly one image may remain.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Name(), icon);
  }
}

TEST_F(PresentationTest, BadgesAndPopUpsDriveTheirLabelsAndAnimators) {
  const auto badge = Spawn(R"(
rect: {}
LevelLabel:
NewWeaponPopup: {_weaponLvlText: Level, _weaponDmgText: Damage}
Animator: {controller: {states: {Rest: {}, $item: {repeat: [Disp, Done], if: $item, length: 1, then: Rest}}}}
children:
  Back: {Image: {}}
  $item: {repeat: [Level, Damage], Label: {}}
)");
  // Reads the state 0.1 s after the call, then waits another second, so that a state of length 1
  // is back at `Rest` before the next one is asked for.
  const auto state = [&] {
    Wait(0.1);
    const std::string name = badge->GetComponent<engine::Animator>()->CurrentState().name;
    Wait(1);
    return name;
  };
  const auto popup = badge->GetComponent<Ostrel::NewWeaponPopup>();
  popup->SetData(7);
  popup->Disp();
  EXPECT_EQ(state(), "Disp");
  const auto labels = badge->GetComponentsInChildren<engine::Label>();
  // The labels come in the order of the children, `Level` and then `Damage`; the one number fills
  // both.
  EXPECT_EQ(labels[0]->Text() + "|" + labels[1]->Text(), "WEAPON LEVEL 7|7");

  const auto level = badge->GetComponent<Ostrel::UI::LevelLabel>();
  level->SetAnimatorState("Done");
  level->SetBackgroundColor(engine::kBlack);
  EXPECT_EQ(state(), "Done");
  EXPECT_EQ(badge->GetComponentInChildren<engine::Image>()->GetColor(), engine::kBlack);
}

TEST_F(PresentationTest, ACameraTakesItsOverridesAndABillboardFacesIt) {
  const auto camera = SpawnA<engine::Camera>(
      "{tag: MainCamera, position: [0, 3, -4], Camera: {}, ForceAspect: {aspect: 2}, Solidify: {flatShader: "
      "shaders/flat}}");
  const auto sign = Spawn("BillboardTransform:");
  RunFrames();
  EXPECT_EQ(camera->Aspect(), 2);
  EXPECT_TRUE(camera->replacementShader);
  // The camera is 5 from the sign at the origin, so the direction towards it is (0, 3, -4) / 5.
  EXPECT_THAT(sign->GetTransform().Forward(), IsNear(Vec3(0, 0.6, -0.8)));
}

TEST_F(ArenaTest, ALabelOfComponentsIsRefreshedOnlyWhenItIsEnabled) {
  const auto object = Add(R"({rect: {}, Label: {}, DynamicCurrentStage: {},
                              DynamicTextDisplay: {_format: "Stage {0}", _dynamicTextDatas: [.]}})");
  Ostrel::LevelDesign::StageController::Instance()->SetCurrentBuildingNumberPublicFormat(4);
  Wait(0.5);
  // Half a second after the number became 4 the label still shows 0: it does not follow the value
  // by itself. Switching the object off and on makes it read again.
  EXPECT_EQ(object->GetComponent<engine::Label>()->Text(), "Stage 0");
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(object->GetComponent<engine::Label>()->Text(), "Stage 4");
}

TEST_F(ArenaTest, ARewardedButtonIsClaimedOnceUntilTheNextFloorEnds) {
  const auto group = Add(R"(
RewardedButtonContainer: {_rewardedButton: Claim, _rewardedAuthorizedObjects: [Offer], _rewardedUnauthorizedObjects: [Thanks]}
children: {Claim: {rect: {}, Image: {}, Button: {}}, Offer: {}, Thanks: {}}
)");
  const auto shown = [&] {
    // The button is judged by whether its image takes taps, the other two by whether they are
    // active.
    std::string parts = group->GetComponentInChildren<engine::Image>()->HitTarget() ? "Claim" : "";
    for (const char* part : {"Offer", "Thanks"}) {
      if (group->GetTransform().Find(part)->Owner().ActiveSelf()) parts += part;
    }
    return parts;
  };
  Wait(0.1);
  EXPECT_EQ(shown(), "ClaimOffer");
  Do("call RewardedButtonContainer.RewardedClicked");
  // Right after the click nothing is on offer; the thanks follow within 0.4 s.
  EXPECT_EQ(shown(), "");
  Wait(0.4);
  EXPECT_EQ(shown(), "Thanks");
  // Showing the elevator makes the offer claimable again at once, without a wait.
  Ostrel::UI::PageFlowController::Instance()->DispElevator();
  EXPECT_EQ(shown(), "ClaimOffer");
}

}  // namespace
