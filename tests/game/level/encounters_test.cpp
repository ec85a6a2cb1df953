/*
 * Plays whole encounters in the arena: guards, bosses, hazards, end zones and bullets, with the
 * agent walking or standing. A test adds its cast, holds the finger or lets time pass, then reads
 * who died, how the run ended and where the bodies lie. Tests that loop over cases go home and
 * enter the arena again between runs, which clears the stage and brings the agent back. The body
 * tests also sample the physics to tell lying from standing and resting from moving.
 */
#include "arena_test.h"
#include "body_pose.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "framework/data/store/data_save.h"
#include "game/analytics/analytics_controller.h"
#include "game/level/agent/player_path_controller.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/characters/character_model.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/cross_hair.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"
#include "game/level/effects/time_controller.h"
#include "game/level/guards/enemy_hp_controller.h"
#include "game/level/pages/page_flow_controller.h"
#include "game/level/presentation/color_controller.h"
#include "game/progression/record/global_date.h"
#include "game/progression/wallet/wallet.h"
#include "support/engine_test.h"

namespace {

using engine::Ref;
using engine::Vec3;
using namespace Ostrel;

class EncountersTest : public ArenaTest {
 protected:
  // The guy is searched for below the root as well, since a template such as the patrol carries
  // him as a child.
  Ref<Guy> AddGuy(std::string_view yaml) { return Add(yaml)->GetComponentInChildren<Guy>(); }

  /// Gold that `action` pays at once, before the merge grid can add its own.
  static std::string GoldFrom(const std::function<void()>& action) {
    Wallet::Instance()->SetGold({});
    action();
    return Wallet::Instance()->Gold().ToString();
  }

  // Slow motion or a cross hair is enough for an aim to count as shown, so a false answer means
  // that both are gone.
  static bool IsAimShown() { return engine::Time::Scale() != 1 || engine::FindObjectOfType<CrossHair>(); }
  static bool IsShown(std::string_view part) { return Agent<engine::Transform>()->Find(part)->Owner().ActiveSelf(); }

  void GoHome() {
    MyGameController::Instance()->GoHome();
    Wait(0.5);
  }

  /// The height of the highest part of a body, found with rays straight down.
  static float TopOf(const Guy& guy) {
    const Vec3 centre = guy.GetTransform().Find("Body/Model/Hips")->Position();
    float top = 0;
    // Rays fall from 3 above the arena's floor, 0.1 apart, over a square of 3 by 3 around the
    // hips. A ray stops at the first body it meets, and one that meets somebody else's is ignored,
    // so a neighbour lying across does not raise the result. With no hit at all the answer is 0.
    for (float x = -1.5f; x <= 1.5f; x += 0.1f) {
      for (float z = -1.5f; z <= 1.5f; z += 0.1f) {
        const auto hit = engine::Physics::Raycast({centre.x + x, 3, centre.z + z}, -engine::kUp, 3,
                                                  engine::LayerMask::Named({"Ragdoll"}));
        if (hit && hit->collider->GetComponentInParent<Guy>() == &guy) top = std::max(top, hit->point.y);
      }
    }
    return top;
  }

  // The velocity must be exactly zero in each part, not merely small, so a body that still creeps
  // is not at rest.
  static bool IsAtRest(const Guy& guy) {
    return std::ranges::all_of(guy.Owner().GetComponentsInChildren<engine::Rigidbody>(),
                               [](const auto& body) { return body->Velocity() == Vec3(0); });
  }
};

// The agent makes about 4 units in a second of holding. The lock, a lift and a new press then add
// nothing, and after unlocking the finger that is still down brings 4 more.
TEST_F(EncountersTest, TheAgentWalksOnlyWhileHeldAndUnlocked) {
  Hold();
  Wait(1);
  EXPECT_NEAR(Walked(), 4, 0.3);

  const auto controller = Agent<PlayerPathController>();
  controller->Lock();
  Lift();
  Hold();
  Wait(1);
  EXPECT_NEAR(Walked(), 4, 0.3);

  controller->Unlock();
  Wait(1);
  Lift();
  Wait(1);
  EXPECT_NEAR(Walked(), 8, 0.5) << "the finger that went down while locked counts";
}

// With no rotation the guard looks along +Z, away from the agent, so he does not shoot back. The
// aim slows time to 0.33, and after his death the scale must be exactly 1 again.
TEST_F(EncountersTest, AGuardFacingAwayIsShotInSlowMotionAndFalls) {
  const auto guard = AddGuy("{base: characters/guard, position: [1, 0, 4]}");
  Wait(0.4);
  EXPECT_NEAR(engine::Time::Scale(), 0.33, 1e-3);
  Wait(3);
  EXPECT_TRUE(guard->IsDead());
  EXPECT_EQ(engine::Time::Scale(), 1);
  // The anchor's height near 0.3 shows a body on the floor.
  EXPECT_NEAR(guard->aimAnchor->Position().y, 0.3, 0.25);
  EXPECT_GT(guard->aimAnchor->Position().z, 4.5f) << "thrown away from the shot";
  EXPECT_FALSE(IsLost());
}

TEST_F(EncountersTest, AGuardFacingTheAgentWinsTheDrawAndHomeRestoresEverything) {
  const auto guard = AddGuy("{base: characters/guard, position: [0, 0, 4], rotation: [0, 180, 0]}");
  Wait(3);
  EXPECT_TRUE(IsLost());
  EXPECT_FALSE(guard->IsDead());
  EXPECT_FALSE(IsAimShown());
  EXPECT_LT(Agent<Guy>()->aimAnchor->Position().y, 0.6f);
  // The finger never went down in this run, so the average must come out as 0 and not as a
  // division by zero.
  EXPECT_EQ(AnalyticsController::Instance()->AvgHoldDuration(), 0) << "an average over no holds";

  GoHome();
  EXPECT_FALSE(Agent<Guy>()->IsDead());
  // Standing, the anchor is above 0.9, while the dead agent's was below 0.6, so this shows that
  // the body is upright again.
  EXPECT_GT(Agent<Guy>()->aimAnchor->Position().y, 0.9f);
  EXPECT_FALSE(Agent<GuyShooter>()->GetCurrentTarget());
}

// The hit is due 0.1 seconds after it is announced, and the elevator page opens before that. The
// wait of a second gives the hit ample time to land if it had not been dropped.
TEST_F(EncountersTest, AShotStillInFlightAtTheElevatorHarmsNobodyAndTheAimEnds) {
  const auto guard = AddGuy("{base: characters/guard, position: [0, 0, 4]}");
  Wait(0.3);
  ASSERT_TRUE(IsAimShown());
  Agent<Guy>()->WillHit(1, guard->GetTransform(), 0.1f);
  UI::PageFlowController::Instance()->DispElevator();
  Wait(1);
  EXPECT_FALSE(Agent<Guy>()->IsDead());
  EXPECT_FALSE(IsAimShown());
}

// Three hits of 99 each kill the enemy several times over, and the events of a death do repeat, so
// the reward has to guard against being paid again. The wallet is emptied before each enemy, which
// makes the sums separate.
TEST_F(EncountersTest, AnEnemyPaysOnceHoweverManyShotsLand) {
  for (const auto& [kind, gold] : {std::pair{"guard", "5"}, {"guard_armored", "5"}, {"boss", "150"}}) {
    const auto enemy = AddGuy(fmt::format("{{base: characters/{}, position: [0, 0, 20]}}", kind));
    Wait(0.1);
    EXPECT_EQ(GoldFrom([&] {
                for (int i = 0; i < 3; ++i) enemy->Hit(99, engine::kForward);
              }),
              gold)
        << kind;
  }
  EXPECT_EQ(GameFlow::Status(), GameFlowStatus::Win);
}

// The weapon is chosen before the boss appears, and the boss's lives are read shortly after, so
// each boss is measured with the weapon of his own round.
TEST_F(EncountersTest, ABossLivesForFourteenShotsOrItsBuildingsShare) {
  for (const auto& [weapon, lives] : {std::pair{0, 14}, {5, 20}}) {
    PlayerSkinner::Instance()->SetWeapon(PlayerSkinner::Instance()->_weaponData[weapon]);
    const auto boss = AddGuy("{base: characters/boss, position: [0, 0, 20]}");
    Wait(0.1);
    EXPECT_EQ(boss->LifeCount(), lives);
  }
}

TEST_F(EncountersTest, ABossWearsOnlyThePiecesThatItsPaletteNames) {
  // The palette is changed before the boss is added, so he is dressed from the new name.
  engine::FindObjectOfType<ColorController>()->GetCurrentPalette()->bossCharacterMesh = "Boss3";
  const auto boss = AddGuy("{base: characters/boss, position: [0, 0, 20]}");
  Wait(0.1);
  std::vector<std::string> worn;
  for (const auto& part :
       boss->GetComponentInChildren<CharacterModel>()->GetComponentsInChildren<engine::Transform>()) {
    if (part->Name().starts_with("Boss")) worn.push_back(part->Name());
  }
  // `Each` also accepts an empty list, so a boss with no piece at all has to be ruled out
  // separately.
  EXPECT_THAT(worn, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("Boss3")));
}

// With damage 9 the lives go up at floors 9, 17 and 27, and each step is tested on both sides. The
// last case keeps floor 27 but has damage 1, which holds the guard at 3 lives instead of 5.
TEST_F(EncountersTest, ArmouredGuardsToughenWithFloorsTravelledAsFarAsTheWeaponAllows) {
  for (const auto [floors, damage, lives] :
       {std::array{8, 9, 2}, {9, 9, 3}, {16, 9, 3}, {17, 9, 4}, {26, 9, 4}, {27, 9, 5}, {27, 1, 3}}) {
    // The saved number is one less than the floor, so floor 9 is stored as 8. It has to be stored
    // before `Init`, and both come before the guard is added.
    Corvana::Services::CustomUserData::DataSave::Set("stageTraveled", floors - 1);
    engine::FindObjectOfType<EnemyHPController>()->Init(damage);
    const auto guard = AddGuy("{base: characters/guard_armored, position: [0, 0, 20]}");
    Wait(0.05);
    EXPECT_EQ(guard->LifeCount(), lives) << floors;
  }
}

// Turned by 90 degrees, the laser at x -3 points along +X across the agent's path at z 3. Two
// seconds of holding would take him to about 8, so ending near 2.9 shows that the hazard stopped
// him. Going home has to hide the mark and show the body again before the second hazard is tried.
TEST_F(EncountersTest, ALaserBurnsAndACameraCagesTheAgentUntilItGoesHome) {
  for (const auto& [hazard, mark] :
       {std::pair{"{base: hazards/laser, position: [-3, 0, 3], rotation: [0, 90, 0]}", "Ashes"},
        {"{base: hazards/security_camera, position: [0.5, 0, 4]}", "Cage"}}) {
    Add(hazard);
    Hold();
    Wait(2);
    Lift();
    EXPECT_TRUE(IsLost()) << mark;
    EXPECT_NEAR(Walked(), 2.9, 0.4);
    EXPECT_TRUE(IsShown(mark));

    GoHome();
    EXPECT_FALSE(IsShown(mark));
    EXPECT_TRUE(IsShown("Body"));
    EnterArena();
  }
}

// The barrel at 2.5 is nearer to the agent than either guard. Its blast reaches the armoured guard
// 2.5 away from it but not the plain one at 6.5.
TEST_F(EncountersTest, ABarrelIsShotFirstAndKillsOnlyTheGuardsNearIt) {
  const auto near = AddGuy("{base: characters/guard_armored, position: [2, 0, 4]}");
  const auto far = AddGuy("{base: characters/guard, position: [0, 0, 9]}");
  Add("{base: hazards/barrel, position: [0, 0, 2.5]}");
  Wait(1.8);
  EXPECT_TRUE(near->IsDead());
  EXPECT_FALSE(far->IsDead());
  EXPECT_FALSE(IsLost());
}

// The flame starts behind the agent and is 9 long, so from z -2 it passes over him to z 7 and
// takes in the guard at 6. Until it is hacked, nobody in its way is hurt.
TEST_F(EncountersTest, AHackedFlameThrowerBurnsGuardsAndSparesTheAgent) {
  const auto guard = AddGuy("{base: characters/guard_armored, position: [0, 0, 6]}");
  const auto thrower = Add("{base: hazards/flame_thrower, with: {length: 9}, position: [0, 0, -2]}");
  Wait(0.5);
  EXPECT_FALSE(guard->IsDead());
  thrower->GetComponent<engine::Animator>()->SetBool("Hacked", true);
  Wait(0.2);
  EXPECT_TRUE(guard->IsDead());
  EXPECT_FALSE(IsLost());
}

TEST_F(EncountersTest, HoweverAGuardDiesHisBodyComesToRestLyingOnTheFloorAndTheAgentWalksThroughIt) {
  // Guards facing every way, in a row along the agent's path beyond their sight of him.
  std::vector<Ref<Guy>> guards;
  const auto shoot = [&] {
    // The shots are announced for 0.1 seconds later and come from where the agent stands.
    for (const auto& guard : guards) guard->WillHit(1, *Agent<engine::Transform>(), 0.1f);
  };
  const auto blow = [this] {
    // The blast around z 16 with radius 12 reaches from 4 to 28. That covers the row from 12 to
    // 22.5 and leaves out the agent at 0.
    const auto barrel = Add("{base: hazards/barrel, with: {radius: 12}, position: [1, 0, 16]}")->GetComponent<Guy>();
    Wait(0.1);
    barrel->WillHit(1, *Agent<engine::Transform>(), 0);
  };
  const auto burn = [this] {
    // From z 10 a flame of 14 ends at 24, just beyond the last guard, and starts well ahead of the
    // agent.
    Add("{base: hazards/flame_thrower, with: {length: 14}, position: [0, 0, 10]}")
        ->GetComponent<engine::Animator>()
        ->SetBool("Hacked", true);
  };
  // The pair's types are spelled out because the three lambdas have different types and need
  // `std::function` in common.
  for (const auto& [death, kill] :
       {std::pair<const char*, std::function<void()>>{"shot", shoot}, {"blast", blow}, {"flame", burn}}) {
    SCOPED_TRACE(death);
    guards.clear();
    for (int i = 0; i < 8; ++i) {
      guards.push_back(AddGuy(
          fmt::format("{{base: characters/guard, position: [0, 0, {}], rotation: [0, {}, 0]}}", 12 + 1.5 * i, 45 * i)));
    }
    Wait(0.2);
    // As while the agent aims at somebody else.
    engine::FindObjectOfType<TimeController>()->SetTimeScale(0.33f, true);
    kill();
    // A death may come late, as the blows are delayed and time is slowed, so the test waits for
    // the last guard and stops here if one survives.
    ASSERT_TRUE(driver->WaitUntil([&] { return std::ranges::all_of(guards, &Guy::IsDead); }, 5));
    Wait(1);
    // Normal speed returns before the bodies are measured, and the walk of 6 seconds further down
    // relies on it too.
    engine::FindObjectOfType<TimeController>()->SetTimeScale(1, true);
    for (const auto& guard : guards) {
      // The guard's place in the vector, taken from his address, gives back the angle he was added
      // with. This works because the loop refers to the elements themselves; with a copy the
      // subtraction would mean nothing.
      const std::string which = fmt::format("the guard turned by {}", 45 * (&guard - guards.data()));
      EXPECT_TRUE(driver->WaitUntil([&] { return IsAtRest(*guard); }, 5)) << which;
      EXPECT_LT(guard->GetTransform().Find("Body/Model/Hips")->Position().y, 0.4f) << which;
      EXPECT_LT(TopOf(*guard), 1.2f) << which << ": standing, he is 2.3 high, and lying on his side 1.1";
      EXPECT_GT(FromLineOfSight(*guard), 20) << which;
    }

    Hold();
    // Six seconds at 4 units a second make 24, which is past the last guard at 22.5. A body that
    // blocked the way would leave him short of it.
    Wait(6);
    Lift();
    EXPECT_NEAR(Walked(), 24, 0.3) << "through the bodies";
    EXPECT_FALSE(IsLost());
    GoHome();
    EnterArena();
  }
}

// A flame kills with no direction. On legs without knees, a body that nothing pushed would stand on its stride, so it
// is pushed over backwards, as a shot from the front would push it: it lies on its back, its head behind where its
// feet stood, whichever way it faced, turned at most as far as it takes to keep it off the camera's line of sight.
TEST_F(EncountersTest, ABodyThatDiesWithNoPushFallsOverBackwardsWhicheverWayItFaced) {
  constexpr float kFartherThanCrumpled = 1.5f;  ///< Lying full length, the head is 2.2 from the feet.
  constexpr float kMostTurn = 35 + 10;          ///< The rig's `clearOfSight`, and some slack.
  struct Stand {
    Ref<Guy> guard;
    Vec3 spot;
    Vec3 facing;
  };
  std::vector<Stand> stands;
  // The guards are 2.5 apart, more than the length of a body lying full out, and each is turned 45
  // degrees further than the one before.
  for (int i = 0; i < 8; ++i) {
    const auto guard = AddGuy(
        fmt::format("{{base: characters/guard, position: [0, 0, {}], rotation: [0, {}, 0]}}", 12 + 2.5 * i, 45 * i));
    // Place and facing are noted while the guard still stands, because the fall is judged against
    // them later.
    stands.push_back({guard, guard->GetTransform().Position(), guard->GetTransform().Forward()});
  }
  Wait(0.2);
  // The zero vector is the point of the test: the kill gives no direction, so the fall has to take
  // it from the guard's own facing.
  for (const Stand& stand : stands) stand.guard->Hit(1, Vec3(0));
  Wait(2);
  for (const Stand& stand : stands) {
    const std::string which = fmt::format("the guard turned by {}", 45 * (&stand - stands.data()));
    ASSERT_TRUE(driver->WaitUntil([&] { return IsAtRest(*stand.guard); }, 5)) << which;
    const engine::Transform& hips = *stand.guard->GetTransform().Find("Body/Model/Hips");
    const Vec3 head = hips.Find("Chest/Head")->Position();
    // The product is the distance from the feet to the head along the old facing, and a negative
    // value lies behind. A body sunk on the spot would give a value near 0.
    EXPECT_LT(glm::dot(head - stand.spot, stand.facing), -kFartherThanCrumpled)
        << which << ": the head lies behind the feet";
    const Vec3 length = head - hips.Position();
    // The height is left out, so this is the turn seen from above between straight back and the
    // body's real direction.
    EXPECT_LT(engine::Angle(-stand.facing, Vec3(length.x, 0, length.z)), kMostTurn) << which;
  }
}

// The first hit throws the guard, and 0.15 seconds later he is dead and more than three of his
// limbs are moving downwards. The second hit must add to that fall.
TEST_F(EncountersTest, ABodyHitAgainInTheAirFallsOnWithTheNewPush) {
  const auto guard = AddGuy("{base: characters/guard, position: [0, 0, 12]}");
  Wait(0.2);
  guard->WillHit(1, *Agent<engine::Transform>(), 0);
  Wait(0.15);
  ASSERT_TRUE(guard->IsDead());
  const auto limbs = guard->Owner().GetComponentsInChildren<engine::Rigidbody>();
  const auto falling = [&] {
    return std::ranges::count_if(limbs, [](const auto& limb) { return limb->Velocity().y < -0.2f; });
  };
  ASSERT_GT(falling(), 3);
  guard->Hit(1, engine::kForward);
  // No time passes between the hit and this count, so limbs whose speed the hit had reset would
  // show here at once.
  EXPECT_GT(falling(), 3) << "stopped dead in the air";
  EXPECT_TRUE(driver->WaitUntil([&] { return IsAtRest(*guard); }, 5));
  EXPECT_LT(TopOf(*guard), 1.2f);
}

// The weapon at index 1 is held like the first one, so the same agent object stays. A rifle is
// held in another way, so the old object goes and a new one takes its place, which is then proved
// by a walk and a kill.
TEST_F(EncountersTest, OnlyAWeaponHeldDifferentlyRebuildsTheAgentWhichStillWalksAndShoots) {
  const auto skinner = PlayerSkinner::Instance();
  const auto before = skinner->CurrentPlayer();
  // An index outside the skins throws, and the agent compared two lines below is still the one
  // from before.
  EXPECT_THROW(skinner->EquipSkin(99), std::out_of_range);
  skinner->SetWeapon(skinner->_weaponData[1]);
  EXPECT_EQ(skinner->CurrentPlayer(), before);

  MyGameController::Instance()->LooseGame();
  GoHome();
  // The result is used without a check, so the weapon list must contain a rifle.
  const auto rifle = *std::ranges::find(skinner->_weaponData, WeaponType::Rifle,
                                        [](const auto& weapon) { return weapon->weaponType; });
  skinner->SetWeapon(rifle);
  Wait(0.1);
  // `before` has turned empty because its object was destroyed. Code that keeps a reference to the
  // agent across a change of weapon has to expect this, which is why `Agent` looks him up at each
  // call.
  EXPECT_FALSE(before);
  EXPECT_EQ(Agent<GuyShooter>()->Weapon, rifle);
  // Exactly one child means that the new weapon is in his hand and no second one was left beside
  // it.
  EXPECT_EQ(Agent<CharacterModel>()->weaponAnchor->ChildCount(), 1);

  EnterArena();
  const auto guard = AddGuy("{base: characters/guard, position: [2, 0, 10]}");
  Hold();
  Wait(3);
  EXPECT_TRUE(guard->IsDead());
}

// The two kinds cover both ways of changing a weapon: a gun keeps the agent object and a rifle
// rebuilds it. In each case he burns during the trial, and home must show him whole, facing -Z,
// with the first weapon.
TEST_F(EncountersTest, AnAgentBurntDuringAWeaponTrialComesHomeFacingThePlayerWithItsOwnWeapon) {
  const auto skinner = PlayerSkinner::Instance();
  for (const WeaponType held : {WeaponType::Gun, WeaponType::Rifle}) {
    const auto& weapons = skinner->_weaponData;
    MyGameController::Instance()->ResetGame();
    GlobalDate::Instance().tryWeapon = true;
    // The search starts at the second weapon, since the first is the one expected back at home.
    // With that one on trial the test could not tell a return from no change.
    skinner->SetWeapon(*std::find_if(weapons.begin() + 1, weapons.end(),
                                     [&](const auto& weapon) { return weapon->weaponType == held; }));
    Wait(0.1);
    EnterArena();
    Add("{base: hazards/laser, position: [-3, 0, 3], rotation: [0, 90, 0]}");
    Hold();
    Wait(2);
    Lift();
    ASSERT_TRUE(IsShown("Ashes"));
    GoHome();
    const auto model = Agent<CharacterModel>();
    // Only the beginning of the name is compared, because a built instance may carry an addition,
    // as in "hack(Clone)".
    EXPECT_THAT(model->weaponAnchor->GetChild(0).Name(),
                testing::StartsWith(weapons[0]->weaponTemplate->Root()->Name()));
    EXPECT_LT(model->GetTransform().Forward().z, -0.99f);
    EnterArena();
  }
}

// Both ways out are taken at the worst moment: the finger is down, an aim is on and a hit is due
// in 0.1 seconds. The aim must be gone at once, without a frame in between. The finger then stays
// down for another second, and the agent must neither walk nor die.
TEST_F(EncountersTest, HoweverARunIsLeftTheHomePageIsCalmAndNothingHarmsTheAgentThere) {
  for (const char* way : {"ResetGame", "GoHome"}) {
    SCOPED_TRACE(way);
    const auto guard = AddGuy("{base: characters/guard, position: [0, 0, 4]}");
    Hold();
    Wait(0.2);
    ASSERT_TRUE(IsAimShown());
    Agent<Guy>()->WillHit(1, guard->GetTransform(), 0.1f);
    Do(std::string("call MyGameController.") + way);
    EXPECT_FALSE(IsAimShown());
    Wait(1);
    Lift();
    EXPECT_FALSE(Agent<Guy>()->IsDead());
    EXPECT_NEAR(Walked(), 0, 0.05);
    EXPECT_EQ(engine::FindObjectOfType<CameraController>()->_cameraSettings->Path(), "camera/views/home");
    EnterArena();
  }
  // Back in a run the same kind of hit kills, so the protection at home does not outlast the stay
  // there.
  Agent<Guy>()->Hit(1, engine::kForward);
  EXPECT_TRUE(IsLost());
}

// The patrol leads from z 6 to 2, towards the agent, so the guard detects him and wins. After
// firing the plain guard stands still, while the armoured one keeps walking until he is killed.
TEST_F(EncountersTest, APlainGuardHaltsOnceItHasFiredAndAnArmouredOneOnlyWhenDead) {
  for (const auto& [kind, halts] : {std::pair{"guard", true}, {"guard_armored", false}}) {
    SCOPED_TRACE(kind);
    const auto guard = AddGuy(fmt::format(
        "{{base: paths/patrol, with: {{who: characters/{}, points: [[0, 0, 6], [0, 0, 2]], time: 8}}}}", kind));
    const auto moves = [&] {
      // The short wait lets a halt that was just ordered take effect before the two places are
      // compared.
      Wait(0.1);
      const Vec3 before = guard->GetTransform().Position();
      Wait(0.5);
      return glm::distance(before, guard->GetTransform().Position()) > 0.01f;
    };
    Wait(0.2);
    EXPECT_TRUE(guard->GetComponent<engine::Animator>()->GetBool("Detect"));
    Wait(1);
    ASSERT_TRUE(IsLost());
    EXPECT_EQ(moves(), !halts);
    guard->Hit(99, engine::kForward);
    EXPECT_FALSE(moves());
    GoHome();
    EnterArena();
  }
}

// A kinematic sphere is put inside the zone first, and the run must go on, so being a body in the
// trigger is not enough. The agent then walks about 4 units and passes the zone at z 3.
TEST_F(EncountersTest, WinAndLooseZonesEndTheRunForTheAgentAlone) {
  for (const auto& [zone, status] :
       {std::pair{"LooseTrigger", GameFlowStatus::Loose}, {"WinTrigger", GameFlowStatus::Win}}) {
    Add(fmt::format("{{position: [0, 1, 3], BoxCollider: {{isTrigger: true}}, {}: {{}}}}", zone));
    Add("{position: [0, 1, 3], Rigidbody: {isKinematic: true}, SphereCollider: {}}");
    Wait(0.2);
    EXPECT_EQ(GameFlow::Status(), GameFlowStatus::Game);
    Hold();
    Wait(1);
    Lift();
    EXPECT_EQ(GameFlow::Status(), status);
    GoHome();
    Wait(2);
    EnterArena();
  }
}

// The wall is centred on z 20 and 1 thick, so the mark belongs on its near face at 19.5. The mark
// is a child of the wall and is gone again after about 5 seconds, as is the bullet that met
// nothing.
TEST_F(EncountersTest, ABulletMarksTheWallAheadOrElseFadesAndTheWallMayGoFirst) {
  const auto wall = Add("{layer: Obstacle, position: [5, 1, 20], BoxCollider: {size: [2, 2, 1]}}");
  const auto fire = [&](float x) { return Add(fmt::format("{{base: effects/bullet, position: [{}, 1, 0]}}", x)); };
  const auto hit = fire(5);
  const auto miss = fire(-5);
  Wait(0.15);
  EXPECT_FALSE(hit);
  EXPECT_TRUE(miss);
  ASSERT_EQ(wall->GetTransform().ChildCount(), 1);
  EXPECT_THAT(wall->GetTransform().GetChild(0).Position(), IsNear(kOrigin + Vec3(5, 1, 19.5)));
  Wait(5.1);
  EXPECT_FALSE(miss);
  EXPECT_EQ(wall->GetTransform().ChildCount(), 0);

  const auto late = fire(5);
  // The bullet has left but the wall is not yet marked, so it flies towards something that is
  // destroyed under way. It must still vanish on time.
  Wait(0.04);
  engine::Destroy(wall);
  Wait(0.2);
  EXPECT_FALSE(late);
}

}  // namespace
