/*
 * Measures ray casts and physics frames on one floor of 200 boxes. CastCones builds that floor and
 * feeds the same eyes and directions to whichever way of casting it is given, so single rays and a
 * RayFan can be compared apart or side by side. The frame benchmarks put guards from AddGuard on
 * the same floor: eight that walk and look about, or one turned into a ragdoll.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "bench_engine.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/physics/joint.h"
#include "engine/physics/ray_fan.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/step_smoothing.h"

namespace {

using namespace engine;

constexpr int kBoxes = 200;
constexpr int kRays = 100;
constexpr int kGuards = 8;
constexpr int kLimbs = 6;
constexpr float kFloorLength = 80;
constexpr float kSightRange = 6.5f;
constexpr float kSightAngle = 60;
constexpr int kGuardLayer = 1;
// Rays with this mask leave out the guards' bodies, which AddBody puts on layer 1.
constexpr LayerMask kObstacles = LayerMask::Of(0);

/// A slab with boxes of all sizes strewn over it.
Ref<SceneObject> MakeFloor() {
  const Ref<SceneObject> floor = SceneObject::Create("Floor");
  const auto addBox = [&](Vec3 position, Vec3 size, float yaw) {
    Transform& box = SceneObject::Create("Box", floor->GetTransform())->GetTransform();
    box.SetLocalPosition(position);
    box.SetLocalScale(size);
    box.SetLocalEulerAngles({0, yaw, 0});
    box.Owner().AddComponent<BoxCollider>();
  };
  // The slab is the first of the kBoxes, which is why the loop below starts at 1. Centred half a
  // unit down and one unit thick, it has its top at height 0, where the strewn boxes stand.
  addBox({0, -0.5f, kFloorLength / 2}, {30, 1, 2 * kFloorLength}, 0);
  // The generator keeps its default seed, so every floor made by one build is the same and the
  // ways of casting meet the same boxes.
  std::minstd_rand random;
  const auto range = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  for (int i = 1; i < kBoxes; ++i) {
    addBox({range(-7, 7), 1, range(0, kFloorLength)}, {range(0.3f, 1.5f), 2, range(0.3f, 1.5f)}, range(0, 90));
  }
  return floor;
}

/// The same cones for both ways of casting: one in each tenth of the floor, in turn. The argument is their reach.
template <class CastCone>
void CastCones(benchmark::State& state, CastCone castCone) {
  BenchEngine bench;
  MakeFloor();
  std::array<Vec3, kRays> directions;
  // Directions are 60 / 100 = 0.6 degrees apart, from 0 to 59.4.
  for (int i = 0; i < kRays; ++i) directions[i] = Euler(0, kSightAngle * i / kRays, 0) * kForward;
  const auto reach = static_cast<float>(state.range());
  int turn = 0;
  // The eye moves 8 units along the floor each iteration, z = 0, 8, up to 72, then starts again.
  // At height 1 it is level with the middle of the boxes.
  for (auto _ : state) castCone(Vec3(0, 1, kFloorLength * static_cast<float>(turn++ % 10) / 10), reach, directions);
}

void HundredSingleRaysAmong200Boxes(benchmark::State& state) {
  CastCones(state, [](Vec3 eye, float reach, const auto& directions) {
    for (const Vec3 direction : directions) {
      benchmark::DoNotOptimize(Physics::Raycast(eye, direction, reach, kObstacles));
    }
  });
}
BENCHMARK(HundredSingleRaysAmong200Boxes)->Arg(7)->Arg(20)->Unit(benchmark::kMicrosecond);

void FanOfHundredRaysAmong200Boxes(benchmark::State& state) {
  CastCones(state, [](Vec3 eye, float reach, const auto& directions) {
    // The fan is built within the timed call, so its speed includes the cost of preparing it for
    // this eye and reach.
    const RayFan fan(eye, reach, kObstacles);
    for (const Vec3 direction : directions) benchmark::DoNotOptimize(fan.Cast(direction));
  });
}
BENCHMARK(FanOfHundredRaysAmong200Boxes)->Arg(7)->Arg(20)->Unit(benchmark::kMicrosecond);

/// The two ways in turn, on the same cones, so that the machine's load falls on both alike: `speedUp` is how many times
/// quicker the fan is, and `differentHits` should be 0.
void FanAgainstSingleRays(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration singles{}, fans{};
  int differentHits = 0;
  std::array<std::optional<RayHit>, kRays> single, fanned;
  CastCones(state, [&](Vec3 eye, float reach, const auto& directions) {
    const auto start = Clock::now();
    for (int i = 0; i < kRays; ++i) single[i] = Physics::Raycast(eye, directions[i], reach, kObstacles);
    const auto middle = Clock::now();
    const RayFan fan(eye, reach, kObstacles);
    for (int i = 0; i < kRays; ++i) fanned[i] = fan.Cast(directions[i]);
    // Both spans are closed before the hits are compared, so the comparison weighs on neither. The
    // benchmark's own time does include it, along with both ways of casting.
    fans += Clock::now() - middle;
    singles += middle - start;
    for (int i = 0; i < kRays; ++i) {
      // A ray differs when only one way hits, or when both hit different colliders; distances are
      // not compared. The colliders are read only once both are known to have hit.
      if (fanned[i].has_value() != single[i].has_value() || (fanned[i] && fanned[i]->collider != single[i]->collider))
        ++differentHits;
    }
  });
  // At least one tick is assumed for the fans, so the division never meets a zero.
  state.counters["speedUp"] = static_cast<double>(singles.count()) / static_cast<double>(std::max(fans.count(), 1L));
  state.counters["differentHits"] = differentHits;
}
BENCHMARK(FanAgainstSingleRays)->Arg(7)->Arg(20)->Unit(benchmark::kMicrosecond);

/// Asks of the engine what a guard does: a patrol, probes for cover, a search for targets and a sight cone.
struct Patrol final : Behaviour {
  void OnPhysicsStep() override {
    const Vec3 position = body->Position();
    // The guard swings between x = -3 and 3, once in about 6.3 seconds, and keeps its z.
    body->MovePosition({3 * std::sin(static_cast<float>(Time::Now())), 0, position.z});
    // Eight short probes, from 0 to 315 degrees.
    for (float angle = 0; angle < 360; angle += 45) {
      benchmark::DoNotOptimize(Physics::Raycast(position + kUp, Euler(0, angle, 0) * kForward, 0.5f, kObstacles));
    }
  }
  void OnUpdate() override {
    // The sphere starts 13 units below the guard and sweeps 26 upwards, to end 13 above it, so it
    // passes over everything of the guards' layer within its radius.
    Physics::SphereCastAll(body->Position() - 2 * kSightRange * kUp, kSightRange, kUp, 4 * kSightRange,
                           LayerMask::Of(kGuardLayer), targets);
  }
  void OnLateUpdate() override {
    const RayFan fan(body->Position() + kUp, kSightRange, kObstacles);
    // Thirty rays, from 0 to 58 degrees, share one fan.
    for (float angle = 0; angle < kSightAngle; angle += 2) {
      benchmark::DoNotOptimize(fan.Cast(Euler(0, angle, 0) * kForward));
    }
  }

  Ref<Rigidbody> body;
  std::vector<RayHit> targets;
};

// Makes a kinematic capsule body on the guards' layer. Position and size are local to the parent;
// `solid` decides whether the body detects collisions.
Ref<Transform> AddBody(std::string name, Ref<Transform> parent, Vec3 position, float size, bool solid) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
  object->SetLayer(kGuardLayer);
  object->GetTransform().SetLocalPosition(position);
  object->GetTransform().SetLocalScale(Vec3(size));
  const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  body->SetDetectCollisions(solid);
  object->AddComponent<CapsuleCollider>();
  return object->GetTransform();
}

Ref<Transform> AddGuard(Transform& floor, float z, Ref<AnimatorController> controller) {
  const Ref<Transform> guard = AddBody("Guard", floor, {0, 0, z}, 1, true);
  const Ref<Transform> hips = AddBody("Hips", guard, kUp, 0.4f, false);
  // Limbs sit in a ring around the hips, 60 degrees apart: number 0 straight up, number 3 straight
  // down. The walk's tracks address these names, so a change here must be made there too.
  for (int i = 0; i < kLimbs; ++i) {
    const Vec3 place = Euler(0, 0, 360.0f * i / kLimbs) * kUp;
    AddBody(fmt::format("Limb{}", i), hips, place, 1, false)->Owner().AddComponent<Joint>();
  }
  guard->Owner().AddComponent<Animator>()->SetController(controller);
  guard->Owner().AddComponent<StepSmoothing>();
  // Patrol uses its body without a check, so it has to be set before the first frame runs.
  guard->Owner().AddComponent<Patrol>()->body = guard->GetComponent<Rigidbody>();
  return guard;
}

void FrameOfEightGuardsAmong200Boxes(benchmark::State& state) {
  BenchEngine bench;
  std::string walk = "states: {Walk: {loop: true, Hips position.y+: [0, 0.1, 0]";
  // Adds a track for each limb inside the braces still open after Walk; the closing pair is
  // appended when the text is parsed.
  for (int i = 0; i < kLimbs; ++i) walk += fmt::format(", Limb{} rotation.x: [30, -30, 30]", i);
  const auto controller = Resources::Create<AnimatorController>();
  controller->Read(ParseYaml(walk + "}}", "walk"), {});
  const Ref<SceneObject> floor = MakeFloor();
  // Guards stand 10 units apart, from z = 0 to 70.
  for (int i = 0; i < kGuards; ++i) AddGuard(floor->GetTransform(), kFloorLength * i / kGuards, controller);
  for (auto _ : state) bench.RunFrame();
}
BENCHMARK(FrameOfEightGuardsAmong200Boxes)->Unit(benchmark::kMicrosecond);

void FrameOfATumblingRagdoll(benchmark::State& state) {
  BenchEngine bench;
  const Ref<SceneObject> floor = MakeFloor();
  const Ref<Transform> guard = AddGuard(floor->GetTransform(), 0, nullptr);
  // The search starts at the hips, the guard's first child, so the guard's own body stays
  // kinematic.
  const auto limbs = guard->GetChild(0).GetComponentsInChildren<Rigidbody>();
  for (const Ref<Rigidbody>& limb : limbs) {
    limb->SetKinematic(false);
    limb->SetDetectCollisions(true);
  }
  // Without its Patrol the guard is no longer moved and casts nothing, which leaves the ragdoll as
  // the work measured.
  DestroyImmediate(guard->GetComponent<Patrol>());
  for (auto _ : state) {
    // The spin is renewed before each frame, so the ragdoll keeps tumbling instead of coming to
    // rest during a long run.
    limbs.front()->SetAngularVelocity(kUp * 3.0f);
    bench.RunFrame();
  }
}
BENCHMARK(FrameOfATumblingRagdoll)->Unit(benchmark::kMicrosecond);

}  // namespace
