#include <gmock/gmock.h>

#include <cstddef>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/global.h"
#include "engine/physics/ray_fan.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/text/font.h"
#include "faults/tools/allocation_meter.h"
#include "support/engine_test.h"

// What a steady frame asks of the heap. The game's frames are counted by the benchmarks; these pin the engine's parts
// that once allocated in every frame that used them.
namespace {

using namespace engine;

/// The blocks asked of the heap while `action` runs.
std::size_t BlocksFor(const auto& action) {
  const std::size_t before = BlocksAllocated();
  action();
  return BlocksAllocated() - before;
}

class SteadyFrameAllocations : public EngineTest {};

/// Counts the blocks asked of it, and hands them on to the heap: as the default resource, it sees what a buffer or a
/// pool asks for once its own room runs out.
struct CountingResource final : std::pmr::memory_resource {
  std::size_t blocks = 0;

  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    ++blocks;
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

TEST_F(SteadyFrameAllocations, AFanAmongAHundredObstaclesAsksTheHeapForNothing) {
  for (int i = 0; i < 100; ++i) {
    Spawn("{position: [" + std::to_string(i % 10 * 2 - 9) + ", 0, " + std::to_string(i / 10 * 2 - 9) +
          "], BoxCollider: }");
  }
  const auto look = [] {
    const RayFan fan(Vec3(0, 0.2f, 0.5f), 20, LayerMask::All());
    for (float degrees = 0; degrees < 360; degrees += 10) fan.Cast(Euler(0, degrees, 0) * kForward);
  };
  // The first look brings the colliders' volumes up to date.
  look();
  CountingResource counting;
  std::pmr::memory_resource* const before = std::pmr::set_default_resource(&counting);
  EXPECT_EQ(BlocksFor(look), 0u);
  std::pmr::set_default_resource(before);
  EXPECT_EQ(counting.blocks, 0u);
}

TEST_F(SteadyFrameAllocations, HidingAndShowingATreeAgainAllocatesNothing) {
  const Ref<SceneObject> tree = Spawn(R"(
ParticleSystem: {}
children: {A: {ParticleSystem: {}}, B: {ParticleSystem: {}, children: {C: {ParticleSystem: {}}}}}
)");
  const auto toggle = [&] {
    tree->SetActive(false);
    tree->SetActive(true);
  };
  toggle();
  // A frame closes the gaps that the hidden behaviours left in the engine's lists.
  RunFrames();
  EXPECT_EQ(BlocksFor(toggle), 0u);
}

TEST_F(SteadyFrameAllocations, AFrameThatDestroysATreeLikeOneBeforeItAsksTheHeapForNothing) {
  constexpr const char* kTree = R"(
ParticleSystem: {}
children: {A: {ParticleSystem: {}}, B: {ParticleSystem: {}, children: {C: {ParticleSystem: {}}, D: {}}}}
)";
  const Ref<SceneObject> kept = Spawn(kTree);
  // The first destruction sizes the lists that the next ones use; a tree made after it takes the handles' slots that
  // it freed.
  Destroy(*Spawn(kTree));
  RunFrames();
  const Ref<SceneObject> tree = Spawn(kTree);
  RunFrames();

  Destroy(*tree);
  EXPECT_EQ(BlocksFor([this] { RunFrames(); }), 0u);
  EXPECT_FALSE(tree);
  EXPECT_TRUE(kept);
  EXPECT_EQ(BlocksFor([this] { RunFrames(); }), 0u);
}

TEST_F(SteadyFrameAllocations, ABurstGrowsTheParticlesOnceAndABurstAgainNotAtAll) {
  const Ref<ParticleSystem> system =
      Spawn("ParticleSystem: {burst: 300, lifetime: 10, speed: 0}")->GetComponent<ParticleSystem>();
  // The first burst of all makes the particles' random numbers.
  Spawn("ParticleSystem: {burst: 1}")->GetComponent<ParticleSystem>()->Play();
  RunFrames();
  EXPECT_EQ(BlocksFor([&] { system->Play(); }), 1u);
  EXPECT_EQ(system->ParticleCount(), 300);

  system->Clear();
  EXPECT_EQ(BlocksFor([&] { system->Play(); }), 0u);
  EXPECT_EQ(system->ParticleCount(), 300);
}

TEST_F(SteadyFrameAllocations, ANewGlyphEntersAnAtlasWithRoomAskingTheHeapOnlyForItsRasterising) {
  Atlas atlas(512);
  Font& font = Global<Font>();
  std::vector<std::pair<Glyph, GlyphStyle>> looks;
  for (const char32_t letter : std::u32string_view(U"abcdefghijklmnopqrstuvwxyz"))
    looks.push_back({font.Find(letter), {.size = 16}});
  for (float size = 8; size < 16; size += 0.25f) looks.push_back({font.Find(U'e'), {.size = size}});
  // The first glyph sizes the buffers that a glyph's pixels pass through.
  (void)atlas.GlyphRegion(font.Find(U'W'), {.size = 20});
  Coverage coverage;
  font.Rasterise(font.Find(U'W'), {.size = 20}, coverage);

  std::size_t rasterising = 0, entering = 0;
  std::vector<Rect> places;
  places.reserve(looks.size());
  for (const auto& [glyph, style] : looks) {
    rasterising += BlocksFor([&] { font.Rasterise(glyph, style, coverage); });
    entering += BlocksFor([&] { places.push_back(atlas.GlyphRegion(glyph, style).uv); });
  }
  EXPECT_GT(rasterising, 0u);
  EXPECT_EQ(entering, rasterising);
  // And each is found again where it went in.
  for (std::size_t i = 0; i < looks.size(); ++i)
    ASSERT_EQ(atlas.GlyphRegion(looks[i].first, looks[i].second).uv, places[i]);
  EXPECT_NE(places[0], places[1]);
}

TEST_F(SteadyFrameAllocations, ACountOrAClockThatGrowsToEightGlyphsBuildsItsLabelAgainWithoutTheHeap) {
  struct Case {
    const char* style;
    const char* first;
    const char* longest;
  };
  const Case cases[] = {
      {"", "1k", "999.9ab"},
      {"outline: 0.1", "7", "12:34:56"},
      {"outline: 0.08, shadow: 0.06", "1k", "999.9ab"},
  };
  Atlas atlas(512);
  for (const auto& [style, first, longest] : cases) {
    SCOPED_TRACE(style);
    const auto label = [&](const char* text) {
      return Spawn(std::string("{rect: {size: [300, 80]}, Label: {size: 40, text: \"") + text + "\", " + style + "}}")
          ->GetComponent<Label>();
    };
    // The longest text is shown once elsewhere first, so that its glyphs are in the atlas and the layout has room.
    const std::size_t shownLongest = label(longest)->GetMesh(atlas, 1).Vertices().size();
    const Ref<Label> count = label(first);
    (void)count->GetMesh(atlas, 1);

    count->SetText(longest);
    EXPECT_EQ(BlocksFor([&] { (void)count->GetMesh(atlas, 1); }), 0u);
    EXPECT_EQ(count->GetMesh(atlas, 1).Vertices().size(), shownLongest);
  }
}

// A sight cone's or a line's count creeps up as what it meets changes: its storage doubles as it grows, rather than
// growing by the triangle or the point.
TEST_F(SteadyFrameAllocations, AMeshAndALineRebuiltALittleLargerEachFrameGrowAFewTimesNotEachFrame) {
  constexpr int kLargest = 200;
  constexpr std::size_t kFewGrowths = 10;  // For each list: 600 indices are ten doublings from one.
  const Ref<Mesh> mesh = Mesh::Create();
  std::vector<Vec3> points(kLargest + 2);
  std::vector<int> fan;
  for (int i = 0; i < kLargest; ++i) fan.insert(fan.end(), {0, i + 1, i + 2});
  const Ref<LineRenderer> line = Make<LineRenderer>();

  std::size_t meshBlocks = 0, lineBlocks = 0;
  for (std::size_t count = 1; count <= kLargest; ++count) {
    meshBlocks += BlocksFor([&] {
      mesh->SetVertices(std::span(points).first(count + 2));
      mesh->SetTriangles(std::span(fan).first(3 * count));
    });
    lineBlocks += BlocksFor([&] { line->SetPoints(std::span(points).first(count + 1)); });
  }
  EXPECT_LE(meshBlocks, 2 * kFewGrowths);  // Its vertices and its triangles.
  EXPECT_LE(lineBlocks, kFewGrowths);
  EXPECT_EQ(mesh->GetGeometry().indices.size(), fan.size());
}

TEST(GlyphAllocations, ALargeGlyphAsksTheHeapForNoMoreThanASmallOne) {
  Font font;
  const Glyph glyph = font.Find(U'W');
  ASSERT_NE(glyph.index, 0);
  // The first opens the face.
  EXPECT_GT(font.Rasterise(glyph, {.size = 12}).alpha.size(), 0u);
  Coverage large;
  const std::size_t small = BlocksFor([&] { (void)font.Rasterise(glyph, {.size = 12}); });
  EXPECT_EQ(BlocksFor([&] { large = font.Rasterise(glyph, {.size = 300}); }), small);
  EXPECT_GT(large.height, 200);
}

}  // namespace
