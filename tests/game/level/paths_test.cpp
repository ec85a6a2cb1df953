/*
 * Spawns paths and their followers from short scene texts, lets time pass and compares positions
 * with ones worked out by hand. The tests cover chained paths, patrols, a sweep, curve portions,
 * the dots shown along a path and a simple follower. Many expectations depend on the time already
 * spent in the test, so changing one wait shifts those after it.
 */
#include <limits>

#include "actor_test.h"
#include "engine/animation/bezier_path.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/paths/path_portion.h"
#include "game/level/paths/patrol.h"
#include "game/level/paths/simple_path.h"

namespace {

using engine::Vec3;
using Ostrel::SimplePath;
using PathsTest = ActorTest;

// `lowest` is the most negative float, here in all three coordinates; `min` would be a tiny
// positive number, close to the origin.
constexpr Vec3 kOffThePath{std::numeric_limits<float>::lowest()};

TEST_F(PathsTest, DistancesRunAlongAChainOfPathsAndStopAtItsEnd) {
  const auto first = SpawnA<SimplePath>("{base: paths/walk, with: {points: [[0, 0, 0], [3, 0, 0], [3, 0, 4]]}}");
  const auto second = SpawnA<SimplePath>("{base: paths/walk, with: {points: [[3, 0, 4], [3, 0, 10]]}}");
  EXPECT_THAT(second->GetPointAtDistance(5, true), IsNear(Vec3(3, 0, 4))) << "not built before its first frame";

  RunFrames();
  // The path was built in the frames just run, so moving a point now leaves its length at 3 + 4 =
  // 7.
  first->PathPoints[1]->SetPosition({9, 9, 9});
  EXPECT_FLOAT_EQ(first->Length(), 7);
  EXPECT_EQ(first->GetPointAtDistance(100, false), kOffThePath);

  first->SetNextPath(second);
  EXPECT_EQ(second->PreviousPath, first);
  // Past 7 the distance runs on into the second path: 9 is 2 along it, at z = 6. 100 stops at its
  // end, and -1 goes straight back beyond the start.
  for (const auto& [distance, point] :
       {std::pair{-1.0f, Vec3(-1, 0, 0)}, {3, {3, 0, 0}}, {5, {3, 0, 2}}, {9, {3, 0, 6}}, {100, {3, 0, 10}}}) {
    EXPECT_THAT(first->GetPointAtDistance(distance, false), IsNear(point)) << distance;
  }
}

TEST_F(PathsTest, APatrolGoesThereAndBackUprightAndFacingItsWay) {
  WriteAsset("walker.yaml", "name: Walker");
  const auto patrol =
      SpawnA<Patrol>("{base: paths/patrol, with: {who: walker, points: [[0, 0, 0], [6, 0, 0]], time: 3}}");
  const engine::Transform& walker = patrol->GetTransform();

  // 6 units in 3 s is 2 a second, so 1.5 s leads to x = 3.
  Wait(1.5);
  EXPECT_NEAR(walker.Position().x, 3, 0.06);
  EXPECT_THAT(walker.Forward(), IsNear(engine::kRight));
  EXPECT_THAT(walker.Up(), IsNear(engine::kUp));

  // Asked before the wait, to be compared with what happens: at 3.5 s the walker has turned at 6
  // and come back 1, to x = 5.
  const Vec3 foreseen = patrol->PoseAfter(2).position;
  Wait(2);
  EXPECT_NEAR(walker.Position().x, 5, 0.06);
  EXPECT_NEAR(foreseen.x, 5, 0.06);
  EXPECT_THAT(walker.Forward(), IsNear(-engine::kRight));
  EXPECT_THAT(walker.Up(), IsNear(engine::kUp));

  // The stopped second must not count: from x = 5 one more second of walking gives 3, while a
  // clock that ran on would give 1.
  patrol->Stop();
  Wait(1);
  patrol->Play();
  Wait(1);
  EXPECT_NEAR(walker.Position().x, 3, 0.06);
}

TEST_F(PathsTest, AClosedPatrolNeverTurnsBack) {
  WriteAsset("walker.yaml", "name: Walker");
  const auto patrol = SpawnA<Patrol>(
      "{base: paths/patrol, with: {who: walker, closed: true, time: 4, points: [[0, 0, 0], [4, 0, 0], [4, 0, 4], [0, "
      "0, 4]]}}");
  // The lap of 16 units takes 4 s, so the fifth second leads to the second corner. Had he turned
  // back after the lap, he would be at (0, 0, 4).
  Wait(5);
  EXPECT_LT(glm::distance(patrol->GetTransform().Position(), Vec3(4, 0, 0)), 0.15f);
}

TEST_F(PathsTest, ASweepRestsAtBothEndsOfItsAngle) {
  const auto lookout = Spawn("{rotation: [0, 90, 0], Sweep: {angle: 120, period: 4, rest: 1}}");
  // 120 degrees about 90 run from 30 to 150. He rests for the first second, turns during the next,
  // then does the same from the other end. The samples at 90 fall in mid-turn, hence their wider
  // tolerance.
  for (const float heading : {30, 30, 90, 150, 150, 150, 90, 30}) {
    Wait(0.5);
    EXPECT_NEAR(lookout->GetTransform().EulerAngles().y, heading, heading == 90 ? 5 : 0.2);
  }
}

TEST_F(PathsTest, PortionsFindADistanceInEitherDirection) {
  const auto portion = [this] {
    return SpawnA<Rovakin::PathPortion>("{BezierPath: {points: [0, [0, 0, 4]]}, PathPortion: {}}");
  };
  const auto first = portion(), second = portion();
  first->SetNextPathPortion(second);
  second->SetPreviousPathPortion(first);

  // A distance equal to the length already belongs to the next portion.
  EXPECT_EQ(first->GetPathAtDistance(first->PathCurve()->Length()), second->PathCurve());
  EXPECT_EQ(second->GetPathAtDistance(-1), first->PathCurve());
  // One unit before the second portion is 4 - 1 = 3 along the first.
  EXPECT_NEAR(second->GetDistancePathAtDistance(-1), 3, 1e-3);
  // Both portions together are 8 long, so 9 finds no path, and the distance is held at the first
  // one's end, 4.
  EXPECT_FALSE(first->GetPathAtDistance(9));
  EXPECT_NEAR(first->GetDistancePathAtDistance(9), 4, 1e-3);
  EXPECT_FALSE(second->GetPathAtDistance(-5));
  EXPECT_EQ(second->GetDistancePathAtDistance(-5), 0);
}

TEST_F(PathsTest, DotsAreRecolouredInTurnEvenIfSomeOfThemOrThePathGoMeanwhile) {
  const auto path = SpawnA<SimplePath>("{base: paths/walk, with: {points: [[0, 0, 0], [0, 0, 9]]}}");
  std::vector<engine::Ref<engine::SpriteRenderer>> dots;
  for (int i = 0; i < 12; ++i) path->AddDisplayElement(dots.emplace_back(Make<engine::SpriteRenderer>())->Owner());
  path->ChangeColor(engine::kBlack);
  engine::Destroy(dots[1]->Owner());
  Wait(0.15);
  engine::Destroy(path->Owner());
  Wait(1);
  // The recolouring has passed over the destroyed dot to reach this one, and the path went before
  // the last dot's turn came.
  EXPECT_EQ(dots[2]->GetColor(), engine::kBlack);
  EXPECT_NE(dots.back()->GetColor(), engine::kBlack);
}

TEST_F(PathsTest, TheTestFollowerWalksAUnitASecondToTheEnd) {
  const auto walker = Spawn(R"(
children:
  Path: {base: paths/walk, with: {points: [[0, 0, 0], [0, 0, 3]]}}
  Walker: {TestPathFollower: {_path: ../Path}}
)")
                          ->GetTransform()
                          .Find("Walker");
  Wait(2);
  EXPECT_NEAR(walker->Position().z, 2, 0.05);
  Wait(2);
  // The path is 3 long, so after 4 s the walker stands exactly at its end.
  EXPECT_EQ(walker->Position().z, 3);
}

}  // namespace
