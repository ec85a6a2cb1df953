/*
 * Plays short physics scenes and checks what became of the bodies, triggers and joints in them.
 * The fixture's helpers spawn scenes from YAML text, Wait or RunFrames lets time pass, and the
 * tests then judge positions, angles, velocities or the log of a Witness. Walker and Deed act from
 * inside the physics step, while the test bodies act between waits. Trigger events arrive while
 * time runs, so a test waits between a change and its look at the log.
 */
#include <functional>
#include <tuple>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs what its object's triggers report, in order: "+Name" for an entry and "-Name" for an exit.
// Names are copied into strings, so the log can still be read once the collider it tells of is
// destroyed.
struct Witness final : Behaviour {
  void OnTriggerEnter(Collider& other) override {
    seen.push_back("+" + other.Name());
    // The entry is logged before the hook runs, so a hook that throws or destroys the collider
    // still leaves its line behind.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { seen.push_back("-" + other.Name()); }

  std::vector<std::string> seen;
  std::function<void(Collider&)> onEnter;
};

/// Does something once, at the start of the next physics step.
struct Deed final : Behaviour {
  void OnPhysicsStep() override {
    // The exchange empties the field before the call is made, so later steps find nothing to do,
    // even if the deed throws.
    if (deed) std::exchange(deed, {})();
  }

  std::function<void()> deed;
};

// Pushes its own body forward in each physics step by speed times the step's time, so a speed of
// 10 covers 3 units in 0.3 seconds.
struct Walker final : Behaviour {
  void OnPhysicsStep() override {
    const auto body = GetComponent<Rigidbody>();
    body->MovePosition(body->Position() + kForward * (speed * Time::Delta()));
  }

  float speed = 10;
};

// Scene texts that pass through fmt::format double the braces that are meant for YAML; plain
// strings keep them single.
class BodyTest : public EngineTest {
 protected:
  // The argument is pasted in as a further component of the object, so it can name something other
  // than a collider, as the smoothing test does.
  Ref<Rigidbody> SpawnAgent(std::string_view collider = "CapsuleCollider: ") {
    return Spawn(fmt::format("{{name: Agent, layer: Player, Rigidbody: {{isKinematic: true}}, {}}}", collider))
        ->GetComponent<Rigidbody>();
  }

  // The zone's box is one unit deep unless `more` gives a size, so it reaches from z - 0.5 to z +
  // 0.5. An empty `more` leaves a trailing comma, which YAML allows.
  Ref<Witness> SpawnZone(float z, std::string_view more = "") {
    return Spawn(fmt::format("{{name: Zone, position: [0, 0, {}], BoxCollider: {{isTrigger: true, {}}}}}", z, more))
        ->AddComponent<Witness>();
  }

  // The top lies at y = 0: the centre is at -0.1 and the box is 0.2 thick.
  void SpawnFloor() { Spawn("{position: [0, -0.1, 0], BoxCollider: {size: [40, 0.2, 40]}}"); }

  /// An arm hung from a body that lies on its back with its shoulder at `height`, the arm turned by `rotation` (Euler
  /// degrees about its shoulder) and with the given fields of its `Joint`.
  Ref<Rigidbody> SpawnLimpArm(float height, std::string_view rotation, std::string_view joint) {
    // The parent has no Rigidbody, so the one found among the children is the arm's. The arm's box
    // runs from 0.02 above the shoulder to 0.54 below it.
    return Spawn(fmt::format(R"(
position: [0, {}, 0]
rotation: [-90, 0, 0]
children:
  Arm:
    rotation: {}
    Rigidbody: {{mass: 0.6, angularDrag: 1}}
    BoxCollider: {{size: [0.2, 0.56, 0.2], center: [0, -0.26, 0]}}
    Joint: {{{}}}
)",
                             height, rotation, joint))
        ->GetComponentInChildren<Rigidbody>();
  }

  /// A torso, two legs and two loose arms inside a character's capsule, knocked over.
  std::vector<Ref<Rigidbody>> SpawnRagdoll() {
    // Callers count on the order of this list: once the root is dropped, 0 is the torso and 1 the
    // leg at x = -0.2. The limbs start kinematic and without collisions, as they would be inside a
    // standing character.
    auto limbs = Spawn(R"(
Rigidbody: {isKinematic: true}
CapsuleCollider: {center: [0, 1, 0]}
children:
  Torso:
    position: [0, 0.9, 0]
    Rigidbody: {mass: 8, isKinematic: true, detectCollisions: false, angularDrag: 3}
    BoxCollider: {size: [0.6, 0.8, 0.3], center: [0, 0.4, 0]}
    children:
      Leg$i:
        repeat: 2
        position: [= $i * 0.4 - 0.2, 0, 0]
        Rigidbody: {mass: 4, isKinematic: true, detectCollisions: false, angularDrag: 3}
        CapsuleCollider: {radius: 0.12, height: 0.85, center: [0, -0.45, 0]}
        Joint: {swing: 30}
      Arm$i:
        repeat: 2
        position: [= $i * 0.8 - 0.4, 0.7, 0]
        rotation: [= $i * -70 - 20, 20, 0]
        Rigidbody: {mass: 1.6, isKinematic: true, detectCollisions: false, angularDrag: 1}
        BoxCollider: {size: [0.2, 0.56, 0.2], center: [0, -0.26, 0]}
        Joint: {swing: 100}
)")
                     ->GetComponentsInChildren<Rigidbody>();
    // The first body is the character's own capsule, which stays kinematic and is no limb.
    limbs.erase(limbs.begin());
    for (const auto& limb : limbs) {
      limb->SetKinematic(false);
      limb->SetDetectCollisions(true);
    }
    // This has to follow the loop, since a kinematic body takes no impulse. On the torso's mass of
    // 8 alone, 60 forward would give 7.5 units per second.
    limbs[0]->AddImpulse({10, 10, 60});
    return limbs;
  }
};

TEST_F(BodyTest, BothSidesHearOfEntryAndExitOnce) {
  const auto zone = SpawnZone(3);
  const auto agent = Spawn("{Rigidbody: {isKinematic: true}, children: {Feet: {SphereCollider: }}}");
  const auto onBody = agent->AddComponent<Witness>();
  agent->AddComponent<Walker>();
  // At 10 units per second the sphere is near z = 3 now, inside the zone, and near 6 after the
  // second wait, past the point at 4 where it lets go.
  Wait(0.3);
  EXPECT_THAT(zone->seen, ElementsAre("+Feet"));
  Wait(0.3);
  EXPECT_THAT(zone->seen, ElementsAre("+Feet", "-Feet"));
  // The witness sits on the body while the collider is on its child, so events reach the body's
  // object too.
  EXPECT_THAT(onBody->seen, ElementsAre("+Zone", "-Zone"));
}

TEST_F(BodyTest, AStrideCannotSkipATriggerButAJumpDoes) {
  const auto thin = SpawnZone(0.3f, "size: [1, 1, 0.01]"), distant = SpawnZone(10);
  const auto agent = SpawnAgent("SphereCollider: {radius: 0.02}");
  // The trigger fills only 0.295 to 0.305. At 0.2 and 0.4 the small sphere touches it at neither
  // end, so the entry and exit must come from the path between. The leap to 20 passes the distant
  // zone unheard.
  for (float z : {0.2f, 0.4f, 20.0f}) {
    agent->MovePosition({0, 0, z});
    Wait(0.1);
    EXPECT_EQ(thin->seen.size(), z < 0.3f ? 0u : 2u);
  }
  EXPECT_THAT(distant->seen, IsEmpty());
}

TEST_F(BodyTest, ATriggerThatMovesEntersAndLeavesABodyAtRest) {
  SpawnAgent("BoxCollider: ");
  const auto zone = SpawnZone(1.1f);
  Wait(0.1);
  EXPECT_THAT(zone->seen, IsEmpty());
  // Unturned, the zone begins at 0.6 and the agent ends at 0.5. Turned by 45 degrees, its edge
  // reaches 0.707 from its centre, to about 0.39, and so into the agent, which has not moved.
  zone->GetTransform().SetEulerAngles({0, 45, 0});
  Wait(0.1);
  zone->GetTransform().SetPosition({0, -100, 0});
  Wait(0.1);
  EXPECT_THAT(zone->seen, ElementsAre("+Agent", "-Agent"));
}

TEST_F(BodyTest, ABodyThatComesToRestOnATriggersFaceOrIsThereWhenItTurnsOnIsEntered) {
  const auto zone = SpawnZone(3);  // From 2.5 to 3.5.
  const auto agent = SpawnAgent("SphereCollider: ");
  // With a radius of 0.5 the sphere reaches 1.7, then 2.499, then exactly 2.5, the zone's near
  // face. Bare contact counts as an entry.
  for (float z : {1.2f, 1.999f, 2.0f}) {
    agent->MovePosition({0, 0, z});
    Wait(0.1);
  }
  EXPECT_THAT(zone->seen, ElementsAre("+Agent"));

  // As a floor's rooms are made again around an agent that stands where it was.
  const auto collider = zone->GetComponent<BoxCollider>();
  // Switching the collider off logs no exit, yet switching it on again logs a second entry, as the
  // expected list below shows.
  collider->SetEnabled(false);
  Wait(0.1);
  collider->SetEnabled(true);
  // This zone spans 2.1 to 3.1 and so appears around an agent that is already at rest.
  const auto fresh = SpawnZone(2.6f);
  Wait(0.1);
  EXPECT_THAT(zone->seen, ElementsAre("+Agent", "+Agent"));
  EXPECT_THAT(fresh->seen, ElementsAre("+Agent"));
}

TEST_F(BodyTest, ATriggerIgnoresWallsOtherTriggersAndLayersItDoesNotTouch) {
  const auto zone = SpawnZone(0, "touches: {except: [Player]}");
  // Everything here overlaps the zone at the origin. The wall has no body, the blast is itself a
  // trigger and the agent is on the excepted layer, which leaves the guard.
  Spawn("{name: Wall, BoxCollider: }");
  Spawn("{name: Blast, Rigidbody: {isKinematic: true}, SphereCollider: {isTrigger: true}}");
  SpawnAgent();
  Spawn("{name: Guard, Rigidbody: {isKinematic: true}, CapsuleCollider: }");
  Wait(0.1);
  EXPECT_THAT(zone->seen, ElementsAre("+Guard"));
}

TEST_F(BodyTest, ACallbackMayDestroyWhatLaterOnesAreAbout) {
  const auto first = SpawnZone(0), second = SpawnZone(0);
  SpawnAgent();
  // Both zones overlap the agent, and the first is told first. It destroys the agent while the
  // second zone's event is still due, so that event must be dropped, and its error must not end
  // the step.
  first->onEnter = [](Collider& other) {
    DestroyImmediate(Ref(other.Owner()));
    throw Error("caught");
  };
  Wait(0.1);
  EXPECT_THAT(first->seen, ElementsAre("+Agent"));
  EXPECT_THAT(second->seen, IsEmpty());
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(BodyTest, WhatIsDestroyedTouchesNothingThatArrivesBeforeItGoes) {
  const auto old = Spawn("{name: Old, children: {Guard: {Rigidbody: {isKinematic: true}, CapsuleCollider: }}}");
  const auto oldZone = SpawnZone(0);
  // The guard's parent is Old, so the zone now hangs under Old as well and goes when Old is
  // destroyed.
  oldZone->GetTransform().SetParent(old->GetTransform().Find("Guard")->Parent());
  std::vector<std::string> heardByOld;
  // Both guards bear the same name, so the full path is logged to tell "Old/Guard" from the new
  // "Guard".
  oldZone->onEnter = [&](Collider& other) { heardByOld.push_back(other.Owner().Path()); };
  Wait(0.1);
  ASSERT_THAT(heardByOld, ElementsAre("Old/Guard"));

  // A tree made anew where the one that it replaces still stands until the frame ends, as a floor is on a retry.
  Ref<Witness> zone, guard;
  // As a Deed this runs within a physics step, with the old tree still standing when the new one
  // appears in the same place.
  Make<Deed>()->deed = [&] {
    Destroy(old);
    zone = SpawnZone(0);
    guard = Spawn("{name: Guard, Rigidbody: {isKinematic: true}, CapsuleCollider: }")->AddComponent<Witness>();
  };
  Wait(0.1);
  EXPECT_FALSE(old);
  EXPECT_THAT(heardByOld, ElementsAre("Old/Guard"));
  // Both zones are called Zone, so a second "+Zone" here would betray contact with the old one.
  EXPECT_THAT(guard->seen, ElementsAre("+Zone"));
  EXPECT_THAT(zone->seen, ElementsAre("+Guard"));
}

TEST_F(BodyTest, AnImpulseSendsABulletAtImpulseOverMass) {
  const auto bullet = Spawn("Rigidbody: {mass: 2, useGravity: false}")->GetComponent<Rigidbody>();
  const auto agent = SpawnAgent();
  // An impulse of 50 on a mass of 2 gives 25 units per second, hence 25 units after a second. The
  // bullet has no collider, so the agent at the same spot does not hinder it.
  bullet->AddImpulse(kForward * 50.0f);
  agent->AddImpulse(kForward * 50.0f);
  Wait(1.01);
  EXPECT_THAT(bullet->Position(), IsNear(kForward * 25.0f));
  EXPECT_EQ(agent->Position(), Vec3(0));
}

TEST_F(BodyTest, ABodySleepsOnTheFloorAndFallsWhenTheFloorGoes) {
  const auto floor = Spawn("{position: [0, -0.05, 0], BoxCollider: {size: [9, 0.1, 9]}}");
  const auto ball =
      Spawn("{position: [0, 3, 0], Rigidbody: , SphereCollider: {radius: 0.2}}")->GetComponent<Rigidbody>();
  // Thrown down hard at a floor only 0.1 thick, the ball must still end on top of it, its centre
  // one radius above y = 0.
  ball->SetVelocity(-kUp * 30.0f);
  Wait(4);
  EXPECT_NEAR(ball->Position().y, 0.2f, 0.02f);
  // A version that stays the same means that nothing wrote to the transform: the ball is asleep,
  // not merely trembling too little to see.
  const auto version = ball->GetTransform().WorldVersion();
  Wait(0.5);
  EXPECT_EQ(ball->GetTransform().WorldVersion(), version);

  // Set 0.8 above its resting height, the sleeping ball has to wake to come down again.
  ball->MovePosition({2, 1, 0});
  Wait(4);
  EXPECT_LT(glm::distance(ball->Position(), Vec3(2, 0.2f, 0)), 0.02f);
  Destroy(floor);
  Wait(1);
  EXPECT_LT(ball->Position().y, -3);
}

TEST_F(BodyTest, ABodyAsleepOnAnObstacleFallsWhenItMovesAwayOrShrinks) {
  SpawnFloor();
  // Each lambda has a type of its own. Naming std::function lets the first tuple below fix one
  // type that the other two rows convert to.
  const std::function<void(SceneObject&)> moveAway = [](SceneObject& table) {
    table.GetTransform().SetPosition({3, 0.5f, 0});
  };
  const std::function<void(SceneObject&)> driveAway = [](SceneObject& table) {
    table.GetComponent<Rigidbody>()->MovePosition({3, 0.5f, 0});
  };
  const std::function<void(SceneObject&)> shrink = [](SceneObject& table) {
    table.GetTransform().SetLocalScale({1, 0.2f, 1});
  };
  // Moved or driven away, the box leaves the ball to drop to the floor, at 0.2. Shrunk about its
  // centre at 0.5, it is 0.2 high with its top at 0.6, so the ball lands at 0.8.
  for (const auto& [how, table, change, landing] : {std::tuple{"moved", "", moveAway, 0.2f},
                                                    {"driven", "Rigidbody: {isKinematic: true}, ", driveAway, 0.2f},
                                                    {"shrunk", "", shrink, 0.8f}}) {
    SCOPED_TRACE(how);
    const auto under = Spawn(fmt::format("{{position: [0, 0.5, 0], {}BoxCollider: {{size: [1, 1, 1]}}}}", table));
    const auto ball =
        Spawn("{position: [0, 1.5, 0], Rigidbody: , SphereCollider: {radius: 0.2}}")->GetComponent<Rigidbody>();
    Wait(4);
    ASSERT_NEAR(ball->Position().y, 1.2f, 0.02f);
    const auto version = ball->GetTransform().WorldVersion();
    Wait(0.5);
    // Without proof of sleep here, the fall below would not show that the change woke the ball.
    ASSERT_EQ(ball->GetTransform().WorldVersion(), version) << "not asleep";

    change(*under);
    Wait(2);
    EXPECT_NEAR(ball->Position().y, landing, 0.03f) << "left in the air";
    // Both go at once, so that the next row starts on a bare floor.
    DestroyImmediate(Ref(under));
    DestroyImmediate(Ref(ball->Owner()));
  }
}

TEST_F(BodyTest, ARagdollTumblesInOnePieceAndComesToRest) {
  SpawnFloor();
  const auto limbs = SpawnRagdoll();
  // Looked at in every frame, since a joint that bursts apart for a moment may look whole again at
  // the end. The limit of 45 degrees allows 15 beyond the joint's swing of 30.
  for (int frame = 0; frame < 360; ++frame) {
    RunFrames();
    const Transform& leg = limbs[1]->GetTransform();
    ASSERT_LT(glm::distance(leg.LocalPosition(), Vec3(-0.2f, 0, 0)), 0.1f);
    ASSERT_LT(Angle(leg.Up(), limbs[0]->GetTransform().Up()), 45);
  }
  EXPECT_GT(limbs[0]->Position().z, 1);
  // The torso's box is 0.3 deep and 0.6 wide, so its origin lies 0.15 up when flat and 0.3 up when
  // on its side.
  EXPECT_NEAR(limbs[0]->Position().y, 0.2f, 0.15f);
  for (const auto& limb : limbs) EXPECT_EQ(limb->Velocity(), Vec3(0)) << limb->Name();
}

TEST_F(BodyTest, ArmsDoNotTwitchHoweverARagdollLands) {
  SpawnFloor();
  // Tries 24 headings, from 0 to 345 degrees. Velocity must be exactly zero afterwards, so even a
  // faint twitch in one limb fails.
  for (float yaw = 0; yaw < 360; yaw += 15) {
    const auto limbs = SpawnRagdoll();
    limbs[0]->SetVelocity(Euler(0, yaw, 0) * kForward * 6.0f);
    Wait(8);
    for (const auto& limb : limbs) EXPECT_EQ(limb->Velocity(), Vec3(0)) << limb->Name() << " at " << yaw;
    DestroyImmediate(Ref(limbs[0]->GetTransform().Root().Owner()));
  }
}

TEST_F(BodyTest, ALimpArmFallsFromThePoseItHeldWithoutSnapping) {
  // A body lies on its back, its shoulder 0.3 above the floor, and its arm still points nearly straight up, as it was
  // held out ahead when the body went limp. Relaxed, the arm hangs along the body.
  SpawnFloor();
  // The arm starts 80 degrees from its relaxed pose: within a swing of 100, but 50 past a swing of
  // 30, which the joint must not correct in one jerk.
  for (const float swing : {100.0f, 30.0f}) {
    SCOPED_TRACE(swing);
    const auto arm = SpawnLimpArm(0.3f, "[-80, 0, 0]", fmt::format("swing: {}", swing));
    const Quat held = arm->GetTransform().Rotation();
    // The height of the hand. At the start it is about 0.3 + 0.55 = 0.85; below 0.3 it hangs lower
    // than the shoulder.
    const auto tip = [&] { return arm->GetTransform().TransformPoint({0, -0.56f, 0}).y; };
    ASSERT_GT(tip(), 0.8f);
    RunFrames();
    EXPECT_LT(Angle(held, arm->GetTransform().Rotation()), 2) << "snapped";
    Wait(3);
    EXPECT_LT(tip(), 0.3f) << "still held up";
    DestroyImmediate(Ref(arm->GetTransform().Root().Owner()));
  }
}

TEST_F(BodyTest, ALimpLimbWithToneSpreadsTowardItsRelaxedPoseAndOneWithoutStaysWhereItFell) {
  // An arm lies on the floor along a body on its back; relaxed, it would lie spread out 45 degrees from the body's
  // side. The floor's friction holds it back before it gets there.
  SpawnFloor();
  // The shoulder is 0.1 up, half the arm's thickness, so the arm lies on the floor from the
  // outset. The body's z axis points up, so the turn toward `rest` sweeps along the floor.
  for (const auto& [tone, least, most] : {std::tuple{4.0f, 20.0f, 45.0f}, {0.0f, 0.0f, 3.0f}}) {
    SCOPED_TRACE(tone);
    const auto arm = SpawnLimpArm(0.1f, "[0, 0, 0]", fmt::format("swing: 100, rest: [0, 0, 45], tone: {}", tone));
    const Vec3 along = arm->GetTransform().Up();
    Wait(3);
    const float spread = Angle(along, arm->GetTransform().Up());
    EXPECT_GE(spread, least);
    EXPECT_LE(spread, most);
    EXPECT_EQ(arm->Velocity(), Vec3(0));
    DestroyImmediate(Ref(arm->GetTransform().Root().Owner()));
  }
}

TEST_F(BodyTest, LimbsMayBeFrozenOrDestroyedInMidAir) {
  SpawnFloor();
  const auto limbs = SpawnRagdoll();
  Wait(0.1);
  limbs[0]->SetKinematic(true);
  const Vec3 frozen = limbs[0]->Position();
  DestroyImmediate(Ref(limbs[2]->Owner()));
  Wait(1);
  EXPECT_EQ(limbs[0]->Position(), frozen);
  // The leg's joint is 0.2 from the torso's origin, so this leaves 0.1 for stretch while it hangs
  // from the frozen torso.
  EXPECT_LT(glm::distance(limbs[1]->Position(), frozen), 0.3f);
}

TEST_F(BodyTest, APileOfRagdollsFallsTheSameWayEveryTime) {
  // Starts from a fresh engine each time, then drops four ragdolls onto one spot, 0.2 seconds
  // apart, so that they collide.
  const auto fall = [&] {
    Restart();
    SpawnFloor();
    std::vector<Ref<Rigidbody>> torsos;
    for (int i = 0; i < 4; ++i) {
      torsos.push_back(SpawnRagdoll()[0]);
      Wait(0.2);
    }
    Wait(2);
    std::vector<Vec3> places;
    for (const auto& torso : torsos) places.push_back(torso->Position());
    return places;
  };
  // Compared without tolerance: a difference in the last bit of one coordinate fails.
  EXPECT_EQ(fall(), fall());
}

TEST_F(BodyTest, ASmoothedWalkerCoversTheSameGroundInEveryFrame) {
  const auto agent = SpawnAgent("StepSmoothing: ");
  const auto walker = agent->Owner().AddComponent<Walker>();
  // These frames go unmeasured, to let the smoothing get under way before its strides are
  // compared.
  RunFrames(3);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = agent->Position().z;
    RunFrames();
    ASSERT_NEAR(agent->Position().z - before, 10 * kFrame, 1e-3);
  }
  walker->speed = 0;
  for (float x = 0.5f; x < 4; x += 0.5f) {
    // A position set directly must show exactly in the next frame, with no smoothing from the old
    // place to the new.
    agent->GetTransform().SetPosition({x, 0, 5});
    RunFrames();
    ASSERT_EQ(agent->Position(), Vec3(x, 0, 5));
  }
}

}  // namespace
}  // namespace engine
