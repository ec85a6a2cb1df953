/*
 * Spawns small scenes from inline descriptions and checks what single components do to their
 * transforms, animators, labels, buttons and host calls. Each test acts through a component
 * method, a click or a change of the host's answers, lets frames pass where it needs them, and
 * reads the result back from the scene. The fixture's RecordingHost links the two sides: its
 * answers steer the components, and Take hands over the calls they made and clears them.
 */
#include "bridge/types.h"
#include "demos/progression/test_shared_data.h"
#include "demos/types.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/combat/guy_shooter_gun.h"
#include "game/level/variables/variable_ref.h"
#include "game/progression/upgrade/weapon_shooting_room.h"
#include "game/progression/wallet/key_counter_display.h"
#include "game/progression/widgets/ab_test_changer_temp.h"
#include "game/progression/widgets/ad_reward_button.h"
#include "game/progression/widgets/rewarded_button.h"
#include "game/types.h"
#include "support/engine_test.h"
#include "support/recording_host.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

/// The small components that a scene may carry, each by itself.
class SceneToolsTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    bridge::Register(setup);
    game::Register(setup);
    demos::Register(setup);
    setup.host = host;
  }

  // The result of Find is used without a check, so the path must name an object that exists.
  // Inactive children are found too, which the tests on hidden buttons depend on.
  static engine::SceneObject& Child(const engine::Ref<engine::SceneObject>& root, std::string_view path) {
    return root->GetTransform().Find(path)->Owner();
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(SceneToolsTest, ATurntableTurnsByTheFrameAboutTheWorldsDownwardAxis) {
  const auto table = Spawn("{rotation: [0, 0, 90], RotateSelf: {}}");
  RunFrames(9);
  // Nine frames make a quarter turn, from +Z to -X, which is 10 degrees a frame. The roll of 90
  // degrees leaves forward at +Z but lays the object's own up axis flat, so a turn about that axis
  // would never bring forward to -X.
  EXPECT_THAT(table->GetTransform().Forward(), IsNear(engine::Vec3(-1, 0, 0)));
}

TEST_F(SceneToolsTest, ALookerFacesItsTargetLyingOnItsSide) {
  const auto root = Spawn("children: {Looker: {TargetLooker: {_target: ../Target}}, Target: {position: [5, 0, 0]}}");
  RunFrames(2);
  const engine::Transform& looker = Child(root, "Looker").GetTransform();
  EXPECT_THAT(looker.Forward(), IsNear(engine::Vec3(1, 0, 0)));
  // An upright looker would keep its right axis level. Here it points straight down, which pins
  // the roll about the line of sight as well as the direction.
  EXPECT_THAT(looker.Right(), IsNear(engine::Vec3(0, -1, 0)));
}

TEST_F(SceneToolsTest, TheKeyPinsFillInOrderAndTheLastOneCompletesTheRow) {
  const auto row = Spawn(R"(
KeyCounterDisplay:
Animator: {controller: {states: {Full: {if: Complete}, Open: {}}}}
children:
  Pin$n: {repeat: 3, CheckPin: {}, Animator: {controller: {states: {Got: {if: Done}, Next: {if: Doing}, Open: {}}}}}
)");
  // Sets the count and draws the row as text, with # for each pin whose Done flag is set and !
  // once the row's own Complete flag is. No frame runs in between, so SetValue must set the flags
  // by itself.
  const auto after = [&](int keys) {
    row->GetComponent<KeyCounterDisplay>()->SetValue(keys);
    std::string shown;
    for (const char* pin : {"Pin1", "Pin2", "Pin3"})
      shown += Child(row, pin).GetComponent<engine::Animator>()->GetBool("Done") ? '#' : '.';
    return shown + (row->GetComponent<engine::Animator>()->GetBool("Complete") ? "!" : "");
  };
  EXPECT_EQ(after(2), "##.");
  EXPECT_EQ(after(3), "###!");
  EXPECT_EQ(after(0), "...");
}

TEST_F(SceneToolsTest, TheControlSwitchShowsTheModeOfItsStartAndFlipsIt) {
  WriteAsset("mode.yaml", "{type: BoolReference, Value: true}");
  const auto root = Spawn(R"(
AbTestChangerTemp: {_abJoystick: mode, _trueButton: Stick, _falseButton: Hold}
children: {Stick: {active: false}, Hold: {}}
)");
  RunFrames();
  root->GetComponent<AbTestChangerTemp>()->SwitchControl();
  EXPECT_FALSE(engine::Resources::Load<BoolReference>("mode")->Value);
  // The buttons keep the mode read before the switch: Value started as true, so Stick shows,
  // although the stored value is false by now. Both buttons began the other way round.
  EXPECT_TRUE(Child(root, "Stick").ActiveSelf());
  EXPECT_FALSE(Child(root, "Hold").ActiveSelf());
}

TEST_F(SceneToolsTest, AControlCanBeBoundToEachKindOfFeedback) {
  host->answers["getSystemService"] = engine::HostObject{"vibrator"};
  const char* twice = "vibrate([0,70,50,70], -1)";
  const char* thrice = "vibrate([0,75,50,75,50,75], -1)";
  // The order of the rows matters. The vibrator is looked up in the first pass, and the later ones
  // expect their vibrate call alone although each spawns a new object.
  for (const auto& [kind, call] :
       std::vector<std::pair<const char*, const char*>>{{"None", R"(getSystemService("vibrator"))"},
                                                        {"Light", "vibrate(300L)"},
                                                        {"Medium", "vibrate(500L)"},
                                                        {"Hard", "vibrate(1000L)"},
                                                        {"SelectionChange", twice},
                                                        {"Sucess", twice},
                                                        {"Failure", thrice},
                                                        {"Warning", thrice}}) {
    Spawn(fmt::format("{{rect: {{}}, FeedbackBehaviour: {{}}, Button: {{onClick: .:FeedbackBehaviour.Feedback{}}}}}",
                      kind))
        ->GetComponent<engine::Button>()
        ->Click();
    EXPECT_THAT(host->Take(), ElementsAre(call)) << kind;
  }
}

TEST_F(SceneToolsTest, ALocalizedLabelTakesTheCaseOfItsFormat) {
  for (const auto& [format, shown] : {std::pair{"None", "Equip"}, {"LowerCase", "equip"}, {"UpperCase", "EQUIP"}}) {
    const auto label =
        Spawn(fmt::format("{{rect: {{}}, Label: {{}}, LocalizedText: {{key: Equip, format: {}}}}}", format));
    RunFrames();
    EXPECT_EQ(label->GetComponent<engine::Label>()->Text(), shown);
  }
}

TEST_F(SceneToolsTest, TheShootingRoomHoldsOneModelThatCannotFire) {
  const auto room = Spawn("{WeaponShootingRoom: {_weaponContainer: .}, children: {Old: {}}}");
  const auto pistol = engine::Resources::Load<engine::Template>("weapons/models/pocket_pistol");
  // Without a gun in the template the last expectation would hold for no reason.
  ASSERT_TRUE(pistol->Root()->GetComponent<Ostrel::GuyShooterGun>());
  room->GetComponent<Ostrel::WeaponShootingRoom>()->SetWeaponModel(pistol);
  RunFrames();
  ASSERT_EQ(room->GetTransform().ChildCount(), 1);
  EXPECT_NE(room->GetTransform().GetChild(0).Name(), "Old");
  EXPECT_FALSE(room->GetComponentInChildren<Ostrel::GuyShooterGun>());
}

TEST_F(SceneToolsTest, AnAdvertButtonAsksOnceWhetherItsAdvertIsReadyAndARewardedButtonKeepsAsking) {
  host->answers["isAdReady"] = false;
  const auto root = Spawn(R"(
AdRewardButton: {_rewardedLocation: once, _button: Once}
RewardedButton:
  _rewardedLocation: patient
  _button: Patient
  _loading: Loading
  onSuccess: {call: "Paid:SceneObject.SetActive", args: [true]}
children: {Once: {rect: {}, Button: {}}, Patient: {rect: {}, Button: {}}, Loading: {}, Paid: {active: false}}
)");
  engine::Button& patient = *Child(root, "Patient").GetComponent<engine::Button>();
  RunFrames(2);
  EXPECT_TRUE(Child(root, "Loading").ActiveSelf() && !patient.Interactable());

  // Both buttons were refused at first. The answer changes under them, and the one that does not
  // ask again stays hidden while the other drops its loading sign.
  host->answers["isAdReady"] = true;
  RunFrames(2);
  EXPECT_FALSE(Child(root, "Once").ActiveSelf() || Child(root, "Loading").ActiveSelf());
  patient.Click();
  RunFrames(2);
  EXPECT_FALSE(patient.Interactable()) << "while its advert plays";
  // The text before the # is the button's location and the text after it the outcome; a true one
  // runs onSuccess, which activates Paid.
  host->Send({"ADManager", "VideoCallBack", "patient#true"});
  RunFrames(2);
  EXPECT_TRUE(Child(root, "Paid").ActiveSelf() && patient.Interactable());
  EXPECT_THAT(host->Take(), Contains(R"(TJCustomEvent("Video", "patient"))"));

  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(Child(root, "Once").ActiveSelf());
}

TEST_F(SceneToolsTest, TheDevelopersPanelCountsInThePreferencesAndSharesNothing) {
  const auto panel =
      Spawn("{rect: {}, Label: {}, TestSharedData: {defaultText: ., sharedText: .}}")->GetComponent<TestSharedData>();
  panel->IncrementDefaultValue(0);
  EXPECT_EQ(panel->GetComponent<engine::Label>()->Text(), "");
  // The steps add up in the stored number, 2 + 3 = 5, and the 7 given to the shared value must not
  // reach it. Both text fields point to the same label, so the last call decides what it reads.
  for (const int step : {2, 3}) panel->IncrementDefaultValue(step);
  panel->IncrementSharedValue(7);
  EXPECT_EQ(engine::Preferences::GetInt("TestSharedData"), 5);
  EXPECT_TRUE(Logged("SharedData: Fetched 0"));
  EXPECT_EQ(panel->GetComponent<engine::Label>()->Text(), "QZ_SHARED_DATA not enabled");
}

}  // namespace
