/*
 * Plays the agent in the arena by finger and by clock, then reads what players would see or what
 * the run reports. Most tests place walls or guards through `Add`, let a set time or number of
 * frames pass, and look at poses, headings, pixels or pictures drawn. The fog tests choose their
 * group before `Restart` and only then enter the arena, so the scene comes up with the group in
 * place. The last test leaves the arena for rooms of a real floor and its path display.
 */
#include "arena_test.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/projector.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "game/analytics/analytics_controller.h"
#include "game/level/agent/perso_input.h"
#include "game/level/characters/character_animations.h"
#include "game/level/paths/level_path_display.h"
#include "game/level/sight/fog_projector.h"
#include "game/level/variables/variable_ref.h"
#include "run_test.h"
#include "services/ab_testing/ab_testing.h"
#include "support/engine_test.h"

namespace {

using engine::Ref;
using engine::Vec3;
using namespace Ostrel;

using AgentTest = ArenaTest;
using PathDisplayTest = RunTest;

// The holds of 2 and 1 seconds average 1.5. The time without a finger is the second that
// `EnterArena` waits after starting the run plus the 2 seconds between the holds, which makes 3.
// The 2 seconds after the last lift stay out of that total and are the long standstill before the
// loss.
TEST_F(AgentTest, ALossReportsFinishedHoldsAndALongStandstill) {
  for (const double seconds : {2.0, 1.0}) {
    Hold();
    Wait(seconds);
    Lift();
    Wait(2);
  }
  // The loss is called directly, so no guard or hazard can move the moment at which the counting
  // stops.
  MyGameController::Instance()->LooseGame();

  const auto report = AnalyticsController::Instance();
  EXPECT_EQ(report->InputCount(), 4);
  EXPECT_NEAR(report->AvgHoldDuration(), 1.5, 0.1);
  EXPECT_NEAR(report->TotalUnholdDuration(), 3, 0.1) << "a second before the first hold, and two between";
  EXPECT_TRUE(report->IsFrustratingDeath());
}

// The wall fills x from 0.5 to 1.5 and z from 5 to 11. At about 4 units a second the agent is near
// z 2.4 at the first check, still in the open, and near 6.4 when the finger lifts, with the wall
// at his right.
TEST_F(AgentTest, ItSneaksHugsAWallAndTurnsToItsTarget) {
  const auto model = Agent<CharacterAnimations>();
  const auto pose = [&] { return model->GetComponent<engine::Animator>()->CurrentState().name; };
  Add("{layer: Obstacle, position: [1, 1, 8], BoxCollider: {size: [1, 2, 6]}}");

  Hold();
  Wait(0.6);
  EXPECT_EQ(pose(), "Sneak");
  EXPECT_GT(model->GetTransform().Forward().z, 0.99f);

  Wait(1);
  Lift();
  Wait(0.5);
  EXPECT_EQ(pose(), "Cover");
  EXPECT_LT(model->GetTransform().Forward().x, -0.99f) << "its back is to the wall";

  // The guard stands behind the agent and faces away from him, so the agent has time to turn. The
  // target is slightly to one side, hence a looser bound than for the wall.
  Add("{base: characters/guard, position: [-0.5, 0, 4], rotation: [0, 180, 0]}");
  Wait(0.6);
  EXPECT_EQ(pose(), "Stance");
  EXPECT_LT(model->GetTransform().Forward().z, -0.95f);
}

// The marker starts tilted by 40 degrees and turned by 90 against its guard, so without the
// follower its forward could not match. The path `../Body/Model` is read from the marker itself.
TEST_F(AgentTest, ARotationFollowerTakesItsModelsHeading) {
  const auto guard = Add(R"({base: characters/guard, position: [0, 0, 20], rotation: [0, 70, 0], children: {
    Marker: {rotation: [40, 90, 0], CharacterAnimationRotationFollower: {_CharacterAnimations: ../Body/Model}}}})");
  Wait(0.5);
  EXPECT_THAT(guard->GetTransform().Find("Marker")->Forward(), IsNear(guard->GetTransform().Forward()));
}

// The finger moves 300 pixels, far beyond the permitted drag, and the power still ends at 1, not
// above it. The mode that is off goes first because the pawn must still be at x 5 when the driven
// round begins; a second at full power then takes it to about 7.
TEST_F(AgentTest, TheJoystickDragsItsCentreAlongAndDrivesABodyOnlyInItsMode) {
  const auto pawn = Add(R"({position: [5, 0.5, 5], PersoInput: {}, SphereCollider: {},
                           PlayerJoystickController: {_abJoystick: variables/joystick_mode, _maxDragValue: 0.2},
                           PersoMover: {_abJoystick: variables/joystick_mode}})");
  const auto input = pawn->GetComponent<PersoInput>();
  for (const bool mode : {false, true}) {
    // The controller and the mover both name this asset, so one write switches the two together.
    engine::Resources::Load<BoolReference>("variables/joystick_mode")->Value = mode;
    Wait(0.1);
    Do("down 100 700");
    Do("move 400 700");
    Wait(1);
    EXPECT_NEAR(input->JoystickPower(), mode ? 1 : 0, 1e-3);
    Lift();
    Wait(0.5);
    EXPECT_EQ(input->JoystickPower(), 0);
    EXPECT_NEAR(pawn->GetTransform().LocalPosition().x, mode ? 7 : 5, 0.3);
  }
}

// The wall covers x from 0 to 4 at z 4. Seen from the agent at the start, the line to (2, 8)
// crosses z 4 at x 1, inside the wall, and the line to (-2, 8) crosses at x -1, past its end. With
// the fog off, the first of these spots must be as bright as open floor.
TEST_F(AgentTest, TheFogDarkensOnlyWhatAWallHidesAndOnlyForItsGroup) {
  for (const bool fog : {false, true}) {
    Corvana::VKT::ABTesting::ABTesting::Instance()->SetMyGroup("FoW", fog ? "Fog enable" : "Fog disable");
    Restart();
    Wait(0.5);
    EnterArena();
    Add("{layer: Obstacle, position: [2, 1, 4], BoxCollider: {size: [4, 2, 0.2]}}");
    Do("draw 1");

    const engine::Bitmap picture = engine::Graphics::Snapshot(engine::Graphics::ScreenPicture());
    const auto brightness = [&](Vec3 floor) {
      const glm::ivec3 at = engine::Camera::Main()->WorldToScreen(kOrigin + floor);
      // Pixels lie row by row, so a whole row's width is skipped for each step in y. Green stands
      // in for brightness.
      return picture.pixels.at(at.y * picture.width + at.x).g;
    };
    EXPECT_GT(brightness({-2, 0, 8}), 180);
    EXPECT_EQ(brightness({2, 0, 8}) < 150, fog);
  }
}

// What the fog's latest picture shows wholly clear is drawn without the fog's shader, which then costs its pixels
// nothing; what the picture hides, even in part, is darkened as before.
TEST_F(AgentTest, TheFogSparesOnlyWhatItsPictureShowsWhollyClear) {
  Corvana::VKT::ABTesting::ABTesting::Instance()->SetMyGroup("FoW", "Fog enable");
  Restart();
  Wait(0.5);
  EnterArena();
  Add("{layer: Obstacle, position: [2, 1, 4], BoxCollider: {size: [4, 2, 0.2]}}");
  const auto box = [&](float x) {
    return Add(fmt::format("{{position: [{}, 0.3, 8], Shape: {{size: 0.6, color: white, glow: 1}}}}", x))
        ->GetComponent<engine::Renderer>();
  };
  // The wall's shade begins at x 0, straight ahead of the agent. The boxes are 0.6 wide, so the
  // one at 0 reaches from -0.3 to 0.3 and is cut by the edge of the shade, while the others lie
  // wholly on one side.
  const auto seen = box(-2), hidden = box(2), across = box(0);
  Do("draw 1");
  const auto projector = engine::FindObjectOfType<FogProjector>()->GetComponent<engine::Projector>();
  EXPECT_FALSE(projector->LeavesAsItIs(seen->WorldExtent())) << "a picture that may be the first of a walk";
  Do("draw 2");

  EXPECT_TRUE(projector->LeavesAsItIs(seen->WorldExtent()));
  EXPECT_FALSE(projector->LeavesAsItIs(hidden->WorldExtent()));
  EXPECT_FALSE(projector->LeavesAsItIs(across->WorldExtent())) << "the wall's shade falls on part of it";
  const engine::Bitmap picture = engine::Graphics::Snapshot(engine::Graphics::ScreenPicture());
  const auto brightness = [&](const engine::Ref<engine::Renderer>& renderer) {
    // The box's centre is 0.3 above the floor, and another 0.3 reaches the middle of its top.
    const glm::ivec3 at = engine::Camera::Main()->WorldToScreen(renderer->WorldExtent().Centre() + Vec3(0, 0.3f, 0));
    return picture.pixels.at(at.y * picture.width + at.x).g;
  };
  EXPECT_GT(brightness(seen), 240);
  EXPECT_LT(brightness(hidden), 180);

  const auto fog = engine::FindObjectOfType<FogProjector>();
  // The fade is started by hand, with the view unchanged, so the answer for the clear box can
  // change for no other reason.
  fog->StartRoutine(fog->Blend());
  Do("draw 2");
  EXPECT_FALSE(projector->LeavesAsItIs(seen->WorldExtent())) << "a cross-fade also looks at the picture before";
  Do("draw 90");
  EXPECT_TRUE(projector->LeavesAsItIs(seen->WorldExtent())) << "the cross-fade over";
}

// Every picture of the fog costs a pass and two copies, so its camera draws one only when the view has changed.
TEST_F(AgentTest, TheFogCameraRestsWhileTheViewStaysAndDrawsAWallThatCutsIt) {
  Corvana::VKT::ABTesting::ABTesting::Instance()->SetMyGroup("FoW", "Fog enable");
  Restart();
  Wait(0.5);
  EnterArena();
  const auto fog = engine::FindObjectOfType<FogProjector>();
  const auto camera = fog->GetComponent<engine::Camera>();
  ASSERT_TRUE(camera);
  int pictures = 0;
  camera->OnDrawn.Add([&] { ++pictures; });
  // Returns the pictures taken during this call alone, since the count starts again from zero each
  // time.
  const auto drawn = [&](const char* frames) {
    pictures = 0;
    Do(fmt::format("draw {}", frames));
    return pictures;
  };
  // This frame takes up whatever is still settling after the start, so the next five can be held
  // to exactly none.
  drawn("1");
  EXPECT_EQ(drawn("5"), 0) << "the agent stands and nothing moves";

  Add("{layer: Obstacle, position: [2, 1, 4], BoxCollider: {size: [4, 2, 0.2]}}");
  EXPECT_EQ(drawn("1"), 1);
  const engine::Bitmap picture = engine::Graphics::Snapshot(engine::Graphics::ScreenPicture());
  const glm::ivec3 behind = engine::Camera::Main()->WorldToScreen(kOrigin + Vec3(2, 0, 8));
  EXPECT_LT(picture.pixels.at(behind.y * picture.width + behind.x).g, 150) << "the fog hides what the wall hides";
  EXPECT_EQ(drawn("5"), 0);

  fog->SetEnabled(false);
  // This wall would change the view, but the projector is off. The change is not lost: the first
  // frame after switching on takes the picture that is due.
  Add("{layer: Obstacle, position: [-2, 1, 3], BoxCollider: {size: [2, 2, 0.2]}}");
  EXPECT_EQ(drawn("2"), 0) << "a projector that is off takes no picture";
  fog->SetEnabled(true);
  EXPECT_EQ(drawn("1"), 1);

  Hold();
  EXPECT_GT(drawn("5"), 0) << "walking changes the view";
}

// The dots and the icon are collected while the floor stands. After going home the same references
// are tested again, and each must have turned empty because its object is gone. The counts above
// 10 also make sure that the list is not empty, since `none_of` would pass on an empty one.
TEST_F(PathDisplayTest, BranchesAreFaintAZoneGetsAnIconAndNothingOutlivesItsFloor) {
  BeginAt(1, 2, {"rooms/hacking/two_doors"});
  Wait(5);
  const auto dots = engine::FindObjectOfType<LevelPathDisplay>()->GetComponentsInChildren<engine::SpriteRenderer>();
  // The two alphas tell the faint branches from the stronger dots. They are compared exactly, so a
  // dot caught between the two values would count for neither.
  for (const float alpha : {0.3f, 0.8f}) {
    EXPECT_GT(std::ranges::count(dots, alpha, [](const auto& dot) { return dot->GetColor().a; }), 10) << alpha;
  }
  const auto icon = engine::SceneObject::Find("hack(Clone)");
  ASSERT_TRUE(icon);

  GameFlow::Event::GoHome();
  Wait(0.1);
  EXPECT_FALSE(icon);
  EXPECT_TRUE(std::ranges::none_of(dots, [](const auto& dot) { return static_cast<bool>(dot); }));
}

}  // namespace
