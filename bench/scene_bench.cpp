/*
 * Times a frame over 5000 objects whose behaviours do nothing, and the copying of a 200-object
 * tree. Both benchmarks open a BenchEngine and then fill its scene through MakeTree.
 */
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/scene/behaviour.h"

namespace {

using namespace engine;

/// Overrides no callback, and has a handle for a copy to remap.
struct Idle final : Behaviour {
  static void Describe(TypeBuilder<Idle>& type) { type.Field("parent", &Idle::parent).Field("speed", &Idle::speed); }

  Ref<Transform> parent;
  float speed = 0;
};

/// A tree in which each object has up to four children.
Ref<SceneObject> MakeTree(int size) {
  std::vector<Ref<SceneObject>> objects;
  for (int i = 0; i < size; ++i) {
    // Object 0 is the root; objects 1 to 4 hang under it, 5 to 8 under object 1, since (5 - 1) / 4
    // = 1.
    const Ref<Transform> parent = i > 0 ? &objects[(i - 1) / 4]->GetTransform() : nullptr;
    objects.push_back(SceneObject::Create("Part", parent));
    objects.back()->AddComponent<Idle>()->parent = parent;
  }
  return objects.front();
}

void FrameOf5000IdleObjects(benchmark::State& state) {
  BenchEngine bench;
  MakeTree(5000);
  for (auto _ : state) bench.RunFrame();
}
BENCHMARK(FrameOf5000IdleObjects)->Unit(benchmark::kMicrosecond);

void CopyTemplateOf200Objects(benchmark::State& state) {
  BenchEngine bench;
  const Ref<SceneObject> original = MakeTree(200);
  for (auto _ : state) {
    const Ref<SceneObject> copy = Instantiate(original);
    // Clearing away the copy stays outside the measure, and keeps copies from piling up as
    // iterations go on.
    state.PauseTiming();
    Destroy(copy);
    bench.RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(CopyTemplateOf200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
