/*
 * Checks curves, bezier paths and tweens by sampling them at chosen times, distances or frames and
 * comparing the results with numbers that can be worked out by hand. Curves and paths are mostly
 * read from data text, so their parsing is covered too. The tween tests queue tweens on live
 * objects, run frames and look at the transforms; their numbers rest on sixty frames to a second.
 */
#include "engine/animation/bezier_path.h"
#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CurveTest = EngineTest;
using BezierPathTest = EngineTest;
using TweenTest = EngineTest;

TEST_F(CurveTest, CurvesAreReadAndWrapAsTheirDataSays) {
  struct Case {
    const char* data;
    float time, value;
  };
  // Past its last key a curve holds or wraps. The loop over keys 1 to 3 has a period of 2, so 0.5
  // reads as 2.5, which is 0.75 of the way to 4. Keys may stand in any order.
  const Case cases[] = {
      {"linear", 0.25f, 0.25f},
      {"linear", 7, 1},
      {"ease", 0.25f, 0.15625f},
      {"{}", 1, 0},
      {"{2: 5}", 0, 5},
      {"{3: 0, 1: 4, linear: true}", 1.5f, 3},
      {"{1: 0, 3: 4, linear: true, wrap: loop}", 0.5f, 3},
      {"{0: 0, 1: 4, linear: true, wrap: pingPong}", 1.25f, 3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ReadAs<Curve>(ParseYaml(c.data, "curve")).Evaluate(c.time), c.value, 1e-5) << c.data;
  }
  EXPECT_THROW(ReadAs<Curve>(ParseYaml("{soon: 1}", "curve")), DataError);
}

TEST_F(CurveTest, ASmoothCurveNeitherOvershootsNorPausesOnItsWay) {
  const Curve curve = Curve::Smooth({{0, 0}, {1, 9}, {2, 10}, {3, 10}});
  for (float time = 0; time < 3; time += 0.01f) ASSERT_LE(curve.Evaluate(time), 10);
  // The slope at the key (1, 9) must stay above 1, so a curve that flattens at each key fails.
  EXPECT_GT(curve.Evaluate(1.01f) - curve.Evaluate(0.99f), 0.02f);

  // The samples lie on both sides of the loop's seam at 4, where the slope must carry on.
  const Curve wave = Curve::Smooth({{0, 0}, {1, 1}, {3, -1}, {4, 0}}, WrapMode::Loop);
  EXPECT_NEAR(wave.Evaluate(4.01f) - wave.Evaluate(3.99f), 0.02f, 1e-3);
}

TEST_F(BezierPathTest, AnOpenPathIsWalkedInWorldSpaceAndWrapsAtItsEnds) {
  // The quarter turn about y lays the path's local z along world x, so its end lands on (4, 0, 5).
  const auto path = Spawn("{position: [0, 0, 5], rotation: [0, 90, 0], BezierPath: {points: [[0, 0, 0], [0, 0, 4]]}}")
                        ->GetComponent<BezierPath>();
  EXPECT_NEAR(path->Length(), 4, 1e-4);
  EXPECT_THAT(path->PointAtDistance(path->Length()), IsNear(Vec3(4, 0, 5)));
  EXPECT_THAT(path->PointAtDistance(5, WrapMode::Loop), IsNear(Vec3(1, 0, 5)));
  EXPECT_THAT(path->PointAtDistance(5, WrapMode::PingPong), IsNear(Vec3(3, 0, 5)));
  const Quat walker = path->RotationAtDistance(0) * AngleAxis(90, kForward);
  EXPECT_THAT(walker * kForward, IsNear(kRight));
  EXPECT_THAT(walker * kUp, IsNear(kUp));
}

TEST_F(BezierPathTest, AClosedPathIsWalkedAtAnEvenPaceWithoutCorners) {
  const auto path = Spawn("BezierPath: {closed: true, points: [[0, 0, 0], [6, 0, 0], [6, 0, 3], [0, 0, 3]]}")
                        ->GetComponent<BezierPath>();
  // Going 1 past the length also tests the seam where the path closes.
  for (float distance = 0; distance < path->Length() + 1; distance += 0.1f) {
    ASSERT_NEAR(glm::distance(path->PointAtDistance(distance), path->PointAtDistance(distance + 0.1f)), 0.1f, 1e-3);
    ASSERT_LT(Angle(path->RotationAtDistance(distance), path->RotationAtDistance(distance + 0.1f)), 8);
  }
  EXPECT_THAT(Make<BezierPath>()->PointAtDistance(3), IsNear(Vec3(0)));
}

TEST_F(TweenTest, ADelayedTweenSetsOutFromWhereTheOneBeforeEnded) {
  const Ref<Transform> icon = SceneObject::Create("Icon")->GetTransform();
  icon->Owner().SetActive(false);
  std::string calls;
  Tweens::Scale(icon, 3, 0.5f);
  // The start value is taken after the delay: x sets out from 3, not from 1.
  Tweens::ScaleX(icon, 1, 1).SetDelay(0.5f).OnStart([&] { calls += "start "; }).OnComplete([&] { calls += "end"; });
  RunFrames(15);
  // Fifteen frames are half of the tween, and easing out makes that 0.75: 1 + 2 * 0.75 = 2.5.
  EXPECT_THAT(icon->LocalScale(), IsNear(Vec3(2.5f)));
  EXPECT_EQ(calls, "");
  RunFrames(45);
  EXPECT_THAT(icon->LocalScale(), IsNear(Vec3(1.5f, 3, 3)));
  Wait(1);
  EXPECT_EQ(icon->LocalScale(), Vec3(1, 3, 3));
  EXPECT_EQ(calls, "start end");
}

TEST_F(TweenTest, OnlyARealTimeTweenRunsWhileTimeStands) {
  const Ref<Transform> tile = SceneObject::Create("Tile")->GetTransform();
  Time::SetScale(0);
  Tweens::LocalMoveX(tile, 5, 0.2f);
  Tweens::LocalMoveY(tile, 5, 0.2f).SetRealTime();
  RunFrames(30);
  EXPECT_EQ(tile->LocalPosition(), Vec3(0, 5, 0));
}

TEST_F(TweenTest, ATweenEndsWithItsTargetAndAFailingOneStopsNoOther) {
  const auto toast = SceneObject::CreateRect("Toast"), other = SceneObject::CreateRect("Other");
  const Ref<RectTransform> rect = other->GetComponent<RectTransform>();
  Tweens::ScaleY(toast->GetTransform(), 2, 0.1f).OnComplete([=] { DestroyImmediate(toast); });
  // It is as long as the tween whose callback destroys the toast, so it must end without
  // completing.
  Tweens::ScaleX(toast->GetTransform(), 2, 0.1f).OnComplete([] { ADD_FAILURE(); });
  Tweens::ScaleX(rect, 2, 0.1f).OnStart([] { throw Error("once"); });
  // A tween of no length still completes, and its callback may start another.
  Tweens::ScaleY(rect, 2, 0).OnComplete([=] { Tweens::AnchoredMoveY(rect, 200, 0.1f); });
  Wait(1);
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(rect->AnchoredPosition().y, 200);
}

}  // namespace
}  // namespace engine
