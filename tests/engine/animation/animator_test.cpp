/*
 * Runs animator controllers written as YAML on a small scene and checks what they do to it. Use
 * writes a controller to a file, spawns an object with an Animator and keeps references to the
 * parts that clips drive; tests then set parameters, advance frames and compare. Thirty frames are
 * half a second, which the expected values rely on. Lamp is a component whose fields and
 * operations clips can reach by name. The last tests spawn their own rigs for inverse kinematics,
 * restored poses and skeletal effects.
 */
#include "engine/animation/skeletal_player.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The names registered in Describe are the ones that clips use, as in "Lamp.color" or
// "Lamp.Blink". The counters show how often an event fired and how often fields were written.
struct Lamp final : Behaviour {
  static void Describe(TypeBuilder<Lamp>& type) {
    type.Field("color", &Lamp::color)
        .Field("label", &Lamp::label)
        .Operation("Blink", &Lamp::Blink)
        .Operation("Vanish", &Lamp::Vanish)
        .Operation("Hide", &Lamp::Hide);
  }
  void Blink() { ++blinks; }
  // Destroys the whole object at once, including this lamp and the animator whose event is calling
  // it.
  void Vanish() { DestroyImmediate(RefBase(&GetTransform().Root().Owner())); }
  void Hide() { GetTransform().Root().Owner().SetActive(false); }
  void OnFieldsChanged() override { ++changes; }

  Color color;
  std::string label;
  int blinks = 0, changes = 0;
};

class AnimatorTest : public EngineTest {
 protected:
  void Configure(EngineSetup& setup) override { setup.types.Add<Lamp>(); }

  void Use(std::string_view controller, std::string_view settings = "") {
    WriteAsset(fmt::format("machine{}.yaml", ++_count), fmt::format("type: AnimatorController\n{}", controller));
    const auto object = Spawn(fmt::format(R"(
Animator: {{controller: machine{}, {}}}
children:
  Frame:
    children:
      Door: {{position: [1, 2, 3], Lamp: }}
  Page: {{active: false, rect: {{anchor: top, position: [5, 6], size: [10, 10]}}}}
)",
                                          _count, settings));
    animator = object->GetComponent<Animator>();
    lamp = object->GetComponentInChildren<Lamp>();
    door = lamp->GetTransform();
    page = object->GetTransform().Find("Page").As<RectTransform>();
  }

  std::string StateAfterAFrame(int layer = 0) {
    RunFrames();
    return animator->CurrentState(layer).name;
  }

  Ref<Animator> animator;
  Ref<Lamp> lamp;
  Ref<Transform> door;
  Ref<RectTransform> page;

 private:
  int _count = 0;
};

TEST_F(AnimatorTest, AClipDrivesTransformsRectsFlagsAndFields) {
  Use(R"(
states:
  Show:
    length: 2
    linear: true
    Door position.x: [0, 8]
    Door position.y+: 1
    Frame/Door rotation: [[0, 0, 0], [0, 180, 0]]
    Door scale.xz: {0: 1, 1: 3}
    Door Lamp.color: ["#000000", "#ffffff"]
    Door Lamp.enabled: false
    Page active: {0: false, 0.6: true}
    Page position.y: 50
    Page size: [20, 30]
)");
  // Half a second is a quarter of the clip: x is 2 of 8, the turn 45 of 180 degrees and the colour
  // 0.25. The "+" adds to the starting y, so 2 becomes 3. Keys in braces are in seconds, so the
  // scale is halfway from 1 to 3, and the page, due at 0.6, is still inactive.
  RunFrames(30);
  EXPECT_THAT(door->LocalPosition(), IsNear(Vec3(2, 3, 3)));
  EXPECT_THAT(door->LocalEulerAngles(), IsNear(Vec3(0, 45, 0)));
  EXPECT_THAT(door->LocalScale(), IsNear(Vec3(2, 1, 2)));
  EXPECT_THAT(lamp->color.ToVec4(), IsNear(Vec4(0.25f, 0.25f, 0.25f, 1)));
  EXPECT_FALSE(lamp->IsActiveAndEnabled());
  EXPECT_FALSE(page->Owner().ActiveSelf());
  EXPECT_EQ(page->AnchoredPosition(), Vec2(5, 50));
  EXPECT_EQ(page->SizeDelta(), Vec2(20, 30));

  Wait(2);
  EXPECT_TRUE(page->Owner().ActiveSelf());
  EXPECT_EQ(door->LocalPosition().x, 8);
  const int changes = lamp->changes;
  Wait(1);
  EXPECT_EQ(lamp->changes, changes) << "a finished clip writes nothing";
}

// States are tried in the order written, so Rifle wins over Gun when both conditions hold. Speed 1
// is not above 1, which leaves Idle. The last step shows that "and" binds tighter than "or": Cover
// rules out the speed part, yet Fleeing alone is enough for Run.
TEST_F(AnimatorTest, TheFirstStateWhoseConditionHoldsPlays) {
  Use(R"(
states:
  Rifle: {if: Aiming and WeaponType == 1}
  Gun: {if: Aiming}
  Run: {if: Speed > 1 and not Cover or Fleeing}
  Idle:
)");
  EXPECT_EQ(StateAfterAFrame(), "Idle");
  animator->SetFloat("Speed", 1);
  EXPECT_EQ(StateAfterAFrame(), "Idle");
  animator->SetFloat("Speed", 1.5f);
  EXPECT_EQ(StateAfterAFrame(), "Run");
  animator->SetBool("Aiming", true);
  EXPECT_EQ(StateAfterAFrame(), "Gun");
  animator->SetInteger("WeaponType", 1);
  EXPECT_EQ(StateAfterAFrame(), "Rifle");
  animator->SetBool("Aiming", false);
  animator->SetBool("Cover", true);
  EXPECT_EQ(StateAfterAFrame(), "Idle");
  animator->SetBool("Fleeing", true);
  EXPECT_EQ(StateAfterAFrame(), "Run");
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndEveryLayerHearsIt) {
  Use(R"(
layers:
  - states:
      Dead: {if: Dead, hold: true}
      Shoot: {if: Shoot, length: 0.5, then: Idle}
      Walk: {if: Moving}
      Idle:
  - states:
      Dark:
      Flash: {if: Shoot, from: Dark}
)");
  animator->SetBool("Moving", true);
  animator->SetTrigger("Shoot");
  EXPECT_EQ(StateAfterAFrame(), "Shoot");
  EXPECT_EQ(StateAfterAFrame(1), "Flash");
  Wait(0.3);
  animator->SetTrigger("Shoot");
  // This is about 0.6 seconds after the first shot, past the clip's 0.5, so Shoot is still playing
  // only because the second trigger restarted it. Once it ends it goes to Idle, and Walk takes
  // over because Moving holds.
  Wait(0.3);
  EXPECT_EQ(StateAfterAFrame(), "Shoot") << "the second shot restarted it";
  Wait(0.3);
  EXPECT_EQ(StateAfterAFrame(), "Walk");

  animator->SetTrigger("Dead");
  RunFrames();
  // Dead holds, so the shot cannot interrupt it. Clearing the trigger afterwards keeps it from
  // being picked up when Play leaves Dead.
  animator->SetTrigger("Shoot");
  EXPECT_EQ(StateAfterAFrame(), "Dead");
  animator->ResetTrigger("Shoot");
  animator->Play("Idle");
  EXPECT_EQ(StateAfterAFrame(), "Walk");
}

TEST_F(AnimatorTest, ACrossFadeSetsOutFromWhatIsShowing) {
  Use("fade: 1\nstates: {Closed: , Open: {if: Open, Door position.x: 5, Page active: true}}");
  RunFrames();
  animator->SetBool("Open", true);
  RunFrames(30);
  // Halfway through the one-second fade the door is halfway from 1 to 5. Turning back then starts
  // from 3, not 5, so half a second later it is at 2. The page stays active until the fade out has
  // finished.
  EXPECT_NEAR(door->LocalPosition().x, 3, 1e-3);
  animator->SetBool("Open", false);
  RunFrames(30);
  EXPECT_NEAR(door->LocalPosition().x, 2, 1e-3);
  EXPECT_TRUE(page->Owner().ActiveSelf());
  Wait(0.6);
  EXPECT_EQ(door->LocalPosition().x, 1);
  EXPECT_FALSE(page->Owner().ActiveSelf());
}

// Free drives nothing, so the legs show through. Aim replaces x with 0 and adds 1 to the 7 that
// the lower layer gives for y; z is driven by neither and keeps 3.
TEST_F(AnimatorTest, ALayerCoversOnlyWhatItsStateDrives) {
  Use(R"(
layers:
  legs: {states: {Walk: {Door position.x: 7, Door position.y: 7}}}
  arms: {states: {Free: , Aim: {if: Aiming, Door position.x: 0, Door position.y+: 1}}}
)");
  RunFrames();
  EXPECT_EQ(door->LocalPosition(), Vec3(7, 7, 3));
  animator->SetBool("Aiming", true);
  RunFrames();
  EXPECT_EQ(door->LocalPosition(), Vec3(0, 8, 3));
}

// The Home parameter is never set, so Play alone brings the state in, ignoring its fade of 9
// seconds. Playing it again halfway changes nothing unless a time is given.
TEST_F(AnimatorTest, PlayCutsToAStateAndRestartsItOnlyWhenGivenATime) {
  Use("states: {Empty: , Home: {if: Home, fade: 9, length: 1, Page active: true}}");
  animator->Play("Home");
  RunFrames(30);
  animator->Play("Home");
  EXPECT_TRUE(page->Owner().ActiveSelf());
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-3);
  animator->Play("Home", 0, 0.0f);
  EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
  animator->Play("Nowhere");
  EXPECT_TRUE(Logged("no state \"Nowhere\""));

  // Switching the object off and on starts the controller over and undoes what Home did to the
  // page.
  animator->Owner().SetActive(false);
  animator->Owner().SetActive(true);
  EXPECT_EQ(StateAfterAFrame(), "Empty");
  EXPECT_FALSE(page->Owner().ActiveSelf());
}

// The speed is (Speed - zero) * times, here (0.25 - 0.5) * 2 = -0.5, so the clip runs backwards
// and wraps round. Half a second at half scale gives 0.25 * -0.5 = -0.125, which is 0.875. Real
// time doubles the step to -0.25, and a speed of 3 triples it to -0.375.
TEST_F(AnimatorTest, SpeedsMultiplyAndRealTimeIgnoresTheScale) {
  constexpr std::string_view kWalk =
      "states: {Walk: {loop: true, linear: true, speed: {by: Speed, zero: 0.5, times: 2}, Door position.x: [0, 1]}}";
  Time::SetScale(0.5f);
  for (const auto& [settings, expected] : {std::pair{"", 0.875f}, {"realTime: true", 0.75f}, {"speed: 3", 0.625f}}) {
    Use(kWalk, settings);
    animator->SetFloat("Speed", 0.25f);
    RunFrames(30);
    EXPECT_NEAR(door->LocalPosition().x, expected, 1e-3) << settings;
  }
}

TEST_F(AnimatorTest, EventsFireOnceEachTimeTheClipPassesThem) {
  Use("states: {A: {length: 1, loop: true, events: {0: Frame/Door:Lamp.Blink, 0.5: Lamp.Blink}}}");
  // The loop passes its events at 0, 0.5, 1, 1.5 and 2 seconds, five in all. The clip below does
  // not loop, so its event fires once however long it waits.
  Wait(2.25);
  EXPECT_EQ(lamp->blinks, 5);
  Use("states: {A: {events: {0.5: Lamp.Blink}}}");
  Wait(2);
  EXPECT_EQ(lamp->blinks, 1);
}

// The first event removes or deactivates the object that the animator is on while later events are
// close behind it. After Hide, activating the object plays the clip from the start, so it is
// hidden again.
TEST_F(AnimatorTest, AnEventMayDestroyOrHideTheAnimatorsOwnObjectWithMoreEventsDueInTheSameFrame) {
  const auto use = [&](std::string_view action) {
    Use(
        fmt::format("states: {{A: {{length: 1, loop: true, Frame/Door position.x: 5, events: {{0.25: "
                    "Frame/Door:Lamp.{}, 0.26: Frame/Door:Lamp.Blink, 0.27: Frame/Door:Lamp.{}}}}}}}",
                    action, action));
  };
  use("Vanish");
  Wait(1);
  EXPECT_FALSE(animator);

  use("Hide");
  Wait(1);
  EXPECT_FALSE(animator->Owner().ActiveSelf());
  animator->Owner().SetActive(true);
  Wait(1);
  EXPECT_FALSE(animator->Owner().ActiveSelf());
}

TEST_F(AnimatorTest, AReplacedClipTakesOverWhereTheOldOneWas) {
  WriteAsset("lift.yaml", "{type: AnimationClip, length: 2, Door position.y: 9}");
  Use("states: {Idle: , Slide: {length: 1, Door position.x: 9}, Again: {clip: Slide}}");
  const auto overrides = AnimatorOverrideController::Create(*animator->Controller());
  // Again borrows the clip of Slide, so there are two clips to override, not three, and the second
  // is Slide's.
  ASSERT_EQ(overrides->Overrides().size(), 2u);
  animator->SetController(overrides);
  animator->Play("Again");
  RunFrames(30);
  EXPECT_EQ(animator->CurrentClip()->clip->Name(), "Slide");

  // The new clip takes over at the same fraction, not the same second: 0.5 of the old one, plus
  // half a second of its 2 seconds, gives 0.75. It does not drive x, which returns to 1.
  overrides->ApplyOverrides({{overrides->Overrides()[1].first, Resources::Load<AnimationClip>("lift")}});
  RunFrames(30);
  EXPECT_EQ(door->LocalPosition(), Vec3(1, 9, 3));
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.75f, 1e-3);
  EXPECT_EQ(animator->CurrentClip()->clip->Length(), 2);
  EXPECT_FALSE(animator->CurrentClip(1));
}

TEST_F(AnimatorTest, AMistakeNamesItsFileAndLine) {
  for (const char* state : {"{Door positon: 1}", "{position.w: 1}", "{Lamp.label: 1}", "{if: A B}", "{if: A >}",
                            "{then: Nowhere}", "{clip: nothing}", "{scale: [1, 2]}", "{length: 1, scale: {2: 1}}"}) {
    EXPECT_THAT([&] { Use(fmt::format("states:\n  A: {}", state)); },
                testing::ThrowsMessage<DataError>(HasSubstr(".yaml:3")))
        << state;
  }
  // A missing object shows up only when the clip runs. It is logged once, and the other tracks
  // still work.
  Use("states:\n  A: {Window active: true, Page active: true}");
  RunFrames();
  EXPECT_THAT(TakeExceptions(), testing::ElementsAre(HasSubstr("has no Window")));
  EXPECT_TRUE(page->Owner().ActiveSelf());
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndLetsGoAgain) {
  const auto rig = Spawn(R"(
Animator: {ik: {head: Head, rightHand: ^Hand}}
children:
  Head: {position: [0, 1, 0]}
  Shoulder: {children: {Elbow: {position: [0, -0.4, 0], children: {Hand: {position: [0, -0.3, 0]}}}}}
)");
  const auto hand = rig->GetTransform().Find("Shoulder/Elbow/Hand"), head = rig->GetTransform().Find("Head");
  InverseKinematics& ik = rig->GetComponent<Animator>()->IK();
  // The goal is 0.5 from the shoulder, within the arm's 0.4 + 0.3. The 90 degree turn makes the
  // hand's forward point right. The head at height 1 looks along 3, 0, 4, which has length 5,
  // hence 0.6 and 0.8.
  ik.rightHand = {{0.3f, 0, 0.4f}, Euler(0, 90, 0), 1, 1};
  ik.lookAtPosition = {3, 1, 4};
  ik.lookAtWeight = 1;
  RunFrames(2);
  EXPECT_THAT(hand->Position(), IsNear(ik.rightHand.position));
  EXPECT_THAT(hand->Forward(), IsNear(kRight));
  EXPECT_LT(hand->Parent()->Position().y, -0.1f) << "the elbow hangs down";
  EXPECT_THAT(head->Forward(), IsNear(Vec3(0.6f, 0, 0.8f)));

  // Out of reach, the arm stretches straight towards the goal and ends at its full length of 0.7.
  ik.rightHand.position = {0, 0, 9};
  RunFrames();
  EXPECT_THAT(hand->Position(), IsNear(Vec3(0, 0, 0.7f)));

  // With the goals released, the limbs must return to their pose from the scene, not stay where
  // they were last put.
  ik.rightHand = {};
  ik.lookAtWeight = 0;
  RunFrames();
  EXPECT_THAT(hand->Position(), IsNear(Vec3(0, -0.7f, 0)));
  EXPECT_THAT(head->Forward(), IsNear(kForward));
}

// Hips is moved while the animator is off, and enabling it must put back the scene's position, 0,
// 1, 0. The body is kinematic, so physics does not move it meanwhile.
TEST_F(AnimatorTest, LimbsThatARagdollThrewAboutComeBack) {
  const auto rig = Spawn("{Animator: , children: {Hips: {position: [0, 1, 0], Rigidbody: {isKinematic: true}}}}");
  rig->GetComponent<Animator>()->SetEnabled(false);
  rig->GetTransform().Find("Hips")->SetPosition({4, 0, 4});
  rig->GetComponent<Animator>()->SetEnabled(true);
  EXPECT_EQ(rig->GetTransform().Find("Hips")->Position(), kUp);
}

TEST_F(AnimatorTest, ASkeletalEffectPlaysAfreshEachTime) {
  const auto effect = Spawn(R"(
rect:
SkeletalPlayer: {controller: {states: {Burst: {linear: true, Ray position.y: [0, 60]}}}}
children: {Ray: }
)");
  Wait(2);
  // The clip has ended by now with the ray at 60. Ten frames after a restart it has covered a
  // sixth of a second, which is 10.
  effect->GetComponent<SkeletalPlayer>()->Play();
  RunFrames(10);
  EXPECT_NEAR(effect->GetTransform().Find("Ray")->AsRect()->AnchoredPosition().y, 10, 1e-2);
}

}  // namespace
}  // namespace engine
