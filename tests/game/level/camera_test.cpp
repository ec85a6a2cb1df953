/*
 * Checks the camera rig against a bare agent that is moved by hand, with no level around it.
 * Positions set on the agent pass through trigger zones to the camera controller, and the tests
 * read the result from the innermost transform, `lens`. Run starts and losses are raised as
 * events. The rotation helpers are tested apart, without a scene.
 */
#include <fmt/format.h>

#include "actor_test.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/camera_setup.h"
#include "game/level/camera/quaternion_util.h"
#include "game/level/flow/game_flow.h"

namespace {

using engine::Quat;
using engine::Vec3;

// The rig nests shake, translation and rotation in three transforms, so `lens` sums them up. The
// agent's body is kinematic and its collider tiny, so it sets off triggers almost exactly where
// its position says.
class CameraTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    camera = SpawnA<Ostrel::CameraController>(R"(
children:
  Agent: {tag: Player, Rigidbody: {isKinematic: true}, SphereCollider: {radius: 0.1}}
  Rig:
    CameraController: {_screenShakeTransform: ., _translationTransform: Follow, _rotationTransform: Follow/Look,
                       _followTarget: ../Agent, _cameraLooseSettings: {translationOffset: [0, 4, 0]},
                       _cameraSettings: {translationOffset: [0, 10, -5], rotationOffset: [50, 0, 0]}}
    children: {Follow: {children: {Look: {}}}}
)");
    agent = camera->GetTransform().Find("../Agent");
    lens = camera->GetTransform().Find("Follow/Look");
    RunFrames();
  }

  // A zone from 2 to 12 becomes a box 10 long centred on 7. Its view differs from the default by
  // height, so a height tells which view holds.
  engine::Ref<engine::SceneObject> Zone(float from, float to, float height) {
    return Spawn(fmt::format(R"(
BoxCollider: {{isTrigger: true, size: [2, 2, {}], center: [0, 0, {}]}}
CameraSettingsTrigger: {{useSettings: true, cameraSettings: {{translationOffset: [0, {}, 0]}}}}
)",
                             to - from, (from + to) / 2, height));
  }

  // Rounding takes off what the smoothing still has to travel after a second.
  float HeightAt(float z) {
    agent->SetPosition({0, 0, z});
    Wait(1);
    return std::round(lens->Position().y);
  }

  engine::Ref<Ostrel::CameraController> camera;
  engine::Ref<engine::Transform> agent, lens;
};

TEST_F(CameraTest, ItFollowsAtItsOffsetAndAShakeLeavesNoTrace) {
  agent->SetPosition({2, 0, 7});
  Wait(1);
  camera->Shake(0.5f, 0.25f);
  RunFrames(3);
  // The agent at (2, 0, 7) plus the offset (0, 10, -5) gives (2, 10, 2), which the shake must
  // leave and return to.
  EXPECT_THAT(lens->Position(), testing::Not(IsNear(Vec3(2, 10, 2))));
  Wait(1);
  EXPECT_THAT(lens->Position(), IsNear(Vec3(2, 10, 2)));
  EXPECT_NEAR(lens->EulerAngles().x, 50, 0.1);

  camera->SetLookAtTarget(agent);
  Wait(1);
  EXPECT_THAT(lens->Forward(), IsNear(glm::normalize(Vec3(0, -10, 5))));
}

// At z 10 the inner zone is already left, yet its height of 30 stays because the outer one still
// holds the agent. At 14 he is out of both and the default 10 returns, so coming back to 10 gives
// the outer zone's 20. Destroying a zone counts as leaving it.
TEST_F(CameraTest, TheLastZoneEnteredHoldsUntilAllAreLeftOrGone) {
  const auto outer = Zone(2, 12, 20);
  Zone(5, 8, 30);
  for (const auto& [z, height] : {std::pair{3, 20}, {6, 30}, {10, 30}, {14, 10}, {10, 20}})
    EXPECT_EQ(HeightAt(z), height) << z;
  engine::Destroy(outer);
  EXPECT_EQ(HeightAt(10), 10);
}

// A quaternion and its negative are the same rotation, so damping towards `-start` must not swing
// the long way round.
TEST(QuaternionUtilTest, NeitherAZeroStepNorTheSameTurnNegatedMovesARotation) {
  const Quat start = engine::Euler(10, 40, 0);
  Quat derivative(0, 0, 0, 0);
  EXPECT_EQ(QuaternionUtil::SmoothDamp(start, engine::kNoRotation, derivative, 0.1f, 0), start);
  EXPECT_LT(engine::Angle(QuaternionUtil::SmoothDamp(start, -start, derivative, 0.1f, 0.02f), start), 0.1f);
}

TEST(QuaternionUtilTest, AnAngularVelocityIntegratesAndSurvivesTheRoundTrip) {
  const Quat start = engine::Euler(10, 40, 0);
  EXPECT_THAT(QuaternionUtil::DerivToAngVel(start, QuaternionUtil::AngVelToDeriv(start, {1, 2, 3})),
              IsNear(Vec3(1, 2, 3)));
  // Half a turn a second for 0.01 seconds adds 1.8 degrees to the 40.
  EXPECT_NEAR(engine::EulerAngles(QuaternionUtil::IntegrateRotation(start, {0, engine::kPi, 0}, 0.01f)).y, 41.8, 0.01);
}

// The loss view is 4 high. Leaving the zone during a run would bring back 10, but here the height
// goes on sinking below 10 towards 4.
TEST_F(CameraTest, ALossInsideAZoneDriftsToItsOwnViewUntilTheNextRun) {
  Zone(2, 12, 20);
  ASSERT_EQ(HeightAt(3), 20);
  Ostrel::GameFlow::Event::OnLooseGame().Raise();
  EXPECT_THAT(HeightAt(14), testing::AllOf(testing::Gt(4), testing::Lt(10))) << "slowly, and the exit resets nothing";
  Wait(3);
  EXPECT_EQ(HeightAt(14), 4);
  Ostrel::GameFlow::Event::OnStartGame().Raise();
  EXPECT_EQ(HeightAt(14), 10);
  EXPECT_EQ(camera->cameraTriggerCount, 0);
}

// The camera starts at (0, 10, -5). Halfway through the 2 seconds it is at (5, 10, 0), and at the
// end opposite its start, so it has gone half a circle of radius 5 by way of +X.
TEST_F(CameraTest, AFloorTransitionSwingsRoundTheRightOfItsTarget) {
  camera->Lock();
  camera->SetLookAtTarget(agent);
  camera->FloorTransition(2);
  Wait(1);
  EXPECT_LT(glm::distance(lens->Position(), Vec3(5, 10, 0)), 0.3f);
  Wait(1.1);
  EXPECT_LT(glm::distance(lens->Position(), Vec3(0, 10, 5)), 0.1f);
  EXPECT_THAT(lens->Forward(), IsNear(glm::normalize(-lens->Position())));
}

TEST_F(CameraTest, ASetupIsPublishedWhileTheAgentIsInItsZone) {
  // The slot is written first because the trigger refers to it by name.
  WriteAsset("slot.yaml", "type: CameraSetupRef");
  const auto slot = engine::Resources::Load<Ostrel::CameraSetupRef>("slot");
  Spawn(R"({position: [0, 0, 5], BoxCollider: {isTrigger: true},
            CameraSetupTrigger: {_cameraSetupRef: slot, _cameraSetup: {TSmooth: 2}}})");
  HeightAt(5);
  EXPECT_EQ(slot->Value->TSmooth, 2);
  HeightAt(9);
  EXPECT_FALSE(slot->Value);
}

}  // namespace
