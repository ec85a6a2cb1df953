/*
 * Tries shooting, life, life bars and the time scale on guys built from a few lines of YAML. A
 * shooter stands at the origin facing +Z, picks among the targets placed around it, and its events
 * fill `shots` and `losses`, which the tests read after a set wait. The remaining tests call the
 * bar or the time controller directly and check sizes or scales.
 */
#include <fmt/format.h>

#include "actor_test.h"
#include "engine/animation/animator.h"
#include "engine/runtime/time.h"
#include "engine/ui/linear_layout.h"
#include "game/level/characters/guy.h"
#include "game/level/characters/hp_bar.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/effects/time_controller.h"

namespace {

using engine::Ref;
using engine::Vec3;
using Ostrel::Guy;
using Ostrel::GuyShooter;

// `shots` holds the game time of each shot and `losses` the number of lost targets. All shooters
// of a test write to the same two.
class CombatTest : public ActorTest {
 protected:
  Ref<Guy> Target(Vec3 at, int lives = 1, int priority = 1) {
    return SpawnA<Guy>(fmt::format(
        "{{layer: Enemy, position: [{}, {}, {}], SphereCollider: {{}}, Guy: {{_lifeCount: {}, priority: {}}}}}", at.x,
        at.y, at.z, lives, priority));
  }

  Ref<GuyShooter> Shooter(std::string_view weapon = "{}") {
    const auto shooter = SpawnA<GuyShooter>(fmt::format(
        "{{Guy: {{}}, GuyShooter: {{_whatIsTarget: Enemy, _whatIsAimingObstacle: Obstacle, Weapon: {}}}}}", weapon));
    shooter->StartFire();
    shooter->OnShoot.Add([this](int, Ref<Guy>) { shots.push_back(engine::Time::Now()); });
    shooter->OnLostTarget.Add([this](Ref<Guy>) { ++losses; });
    return shooter;
  }

  void WallAhead() { Spawn("{layer: Obstacle, position: [0, 1, 2], BoxCollider: {size: [2, 2, 0.2]}}"); }

  std::vector<double> shots;
  int losses = 0;
};

// The first hit takes one of two lives, the second more than is left, and the count stops at 0. A
// further hit on the dead guy raises the same three events again. The revival is announced once
// although two setters are called, and at that moment `IsDead` is still true, hence "rising".
TEST_F(CombatTest, AGuyAnnouncesEveryHitEvenWhenDeadAndIsRevivedOnce) {
  const auto guy = Target({}, 2);
  std::string events;
  guy->OnHit.Add([&](Vec3) { events += "hit "; });
  guy->OnDead.Add([&](Vec3) { events += "dead "; });
  guy->OnImpulse.Add([&](Vec3) { events += "push "; });
  guy->OnAlive.Add([&] { events += guy->IsDead() ? "rising " : "risen "; });

  for (const int damage : {1, 5, 1}) guy->Hit(damage, {});
  EXPECT_EQ(guy->LifeCount(), 0);
  guy->SetLifeCount(1);
  guy->SetIsDead(false);
  EXPECT_EQ(events, "hit hit dead push hit dead push rising ");
}

// At 10 shots a second the weapon would be ready after 0.1 seconds, so the 0.7 seen is the aim. At
// 1 shot a second the weapon is slower than the aim and sets the period.
TEST_F(CombatTest, EveryShotTakesAFullAimAndWaitsForTheWeapon) {
  Target({0, 0, 5}, 99);
  for (const auto& [weapon, period] : {std::pair{"{FireRate: 10}", 0.7}, {"{FireRate: 1}", 1.0}}) {
    shots.clear();
    const auto shooter = Shooter(weapon);
    Wait(3.3);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_NEAR(shots[2] - shots[1], period, 1.5 * kFrame) << weapon;
    // The first shooter would otherwise go on adding its shots to the next round's list.
    shooter->Lock();
  }
}

// An aim takes about 0.7 seconds, so a second shot would fit into the 1.6 seconds if the victim,
// still alive but marked, could be picked again.
TEST_F(CombatTest, AShotLandsLaterWithDistanceAndItsVictimIsNotPickedAgain) {
  const auto target = Target({0, 0, 40});
  Shooter("{Range: 50}");
  Wait(1.6);
  EXPECT_TRUE(target->IsOmaewa);
  EXPECT_FALSE(target->IsDead());
  Wait(0.2);
  EXPECT_TRUE(target->IsDead());
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(CombatTest, TheBestTargetIsInReachInTheAngleInSightAndThenByPriority) {
  WallAhead();
  for (const Vec3 at : {Vec3(0, 0, 4), Vec3(0, 0, -3), Vec3(9, 0, 9)}) Target(at, 1, 9);
  Target({3, 0, 3});
  Target({-5, 0, 5}, 1, 2);
  const auto best = Target({4, 0, 4}, 1, 2);
  const auto shooter = Shooter("{Range: 8, Angle: 120}");
  RunFrames();
  EXPECT_EQ(shooter->GetCurrentTarget(), best);
}

// The target moves to 30 with a range of 5 and stays held, so range matters for picking, not for
// keeping. The wall comes before the aim is full, so no shot leaves.
TEST_F(CombatTest, AHeldTargetEscapesOnlyByGettingOutOfSight) {
  const auto target = Target({0, 0, 4});
  const auto shooter = Shooter("{Range: 5}");
  RunFrames();
  target->GetTransform().SetPosition({0, 0, 30});
  Wait(0.3);
  EXPECT_EQ(shooter->GetCurrentTarget(), target);

  WallAhead();
  Wait(1);
  EXPECT_FALSE(shooter->IsAiming());
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(shots.empty());
}

// After 0.3 seconds the aim is not yet full and no shot has been fired. After 1 second one has
// left but not landed. Both targets count as lost.
TEST_F(CombatTest, ATargetMayBeDestroyedWhileAimedAtOrShotAt) {
  Shooter("{Range: 50}");
  for (const double after : {0.3, 1.0}) {
    const auto target = Target({0, 0, 40});
    Wait(after);
    engine::Destroy(target->Owner());
    Wait(2);
  }
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_EQ(losses, 2);
}

TEST_F(CombatTest, ThePipsShowTheLifeThatIsLeftAndALongRowIsSqueezed) {
  const auto bar = SpawnA<Ostrel::HpBar>("base: characters/life_bar");
  bar->Init(25);
  bar->SetLife(3);
  const auto row = bar->GetComponentInChildren<engine::RowLayout>();
  const auto pips = row->GetComponentsInChildren<engine::Animator>();
  EXPECT_EQ(pips.size(), 25u);
  EXPECT_EQ(std::ranges::count_if(pips, [](const auto& pip) { return !pip->GetBool("Empty"); }), 3);
  EXPECT_FLOAT_EQ(row->Spacing(), 0.5f);

  bar->SetLife(0);
  RunFrames();
  EXPECT_FALSE(row->Owner().ActiveInHierarchy());
}

TEST_F(CombatTest, PastTwentyFivePipsTheRowShrinksItsPipsToKeepItsLength) {
  const auto rowFor = [&](int hp) {
    const auto bar = SpawnA<Ostrel::HpBar>("base: characters/life_bar");
    bar->Init(hp);
    RunFrames();
    return bar->GetComponentInChildren<engine::RowLayout>();
  };
  const auto lengthOf = [](const engine::RowLayout& row) { return row.GetTransform().AsRect()->Size().x; };
  const float longest = lengthOf(*rowFor(25));
  const float bar = 120;  // The length of the plate that the row lies on.
  ASSERT_LT(longest, bar);

  // A boss's life goes up to 140.
  for (const int hp : {26, 60, 140}) {
    const auto row = rowFor(hp);
    // For 60 pips the share is 25 / 60, so a pip shrinks from 3.9 to 1.625 and a gap from 0.5 to
    // about 0.21. The row is then about 109.8 long against 109.5 for 25 pips; the small rest comes
    // from having more gaps per pip.
    const float share = 25.0f / static_cast<float>(hp);
    EXPECT_FLOAT_EQ(row->Spacing(), 0.5f * share) << hp;
    const auto pips = row->GetTransform().Children();
    ASSERT_EQ(std::ssize(pips), hp);
    for (engine::Transform* pip : pips) ASSERT_NEAR(pip->AsRect()->Size().x, 3.9f * share, 1e-4f) << hp;
    EXPECT_NEAR(lengthOf(*row), longest, 0.5f) << hp;
  }
}

// Half a second into an ease from 1 to 0.2 the scale is 0.6, although the game itself runs slower
// by then. The fixed step follows the scale, at 0.02 for normal speed.
TEST_F(CombatTest, AnEaseRunsInRealTimeAndAForcedScaleEndsItAndAnyFreeze) {
  constexpr auto kLinear = TimeController::Easing::Linear;
  const auto time = Make<TimeController>();
  time->LerpTimeScale(0.2f, 1, kLinear);
  Wait(0.5);
  EXPECT_NEAR(engine::Time::Scale(), 0.6, 0.02);
  EXPECT_FLOAT_EQ(engine::Time::FixedStep(), engine::Time::Scale() * 0.02f);

  time->Freeze(0.2f);
  // Both the ease and the freeze are still running here, and either one would change the scale
  // again during the next second if it survived.
  time->SetTimeScale(1, true);
  Wait(1);
  EXPECT_EQ(engine::Time::Scale(), 1);
  time->LerpTimeScale(0.5f, 0, kLinear);
  EXPECT_EQ(engine::Time::Scale(), 0.5f);

  time->SetTimeScale(0, false);
  // The step is still that of scale 0.5, so a scale of 0 has not brought it down to zero.
  EXPECT_FLOAT_EQ(engine::Time::FixedStep(), 0.01f);
}

}  // namespace
