/*
 * Tests the convex outline that objects cover on the screen, first as plain geometry and then
 * through a camera. Hulls are built from loose points and compared for overlap in both directions.
 * The last test projects spawned boxes and compares the outline's span with corners that the
 * camera maps itself.
 */
#include "engine/render/screen_outline.h"

#include "engine/render/camera.h"
#include "engine/render/shape.h"
#include "support/engine_test.h"

namespace engine {
namespace {

ScreenOutline Square(Vec2 min, float side) {
  return ScreenOutline::Around({min, min + Vec2(side, 0), min + Vec2(side), min + Vec2(0, side)});
}

TEST(ScreenOutlineTest, AHullKeepsOnlyItsCornersAnticlockwise) {
  // The input mixes points inside, one in the middle of an edge and a duplicate corner, none of
  // which may survive. The result starts at (0, 0).
  const ScreenOutline hull = ScreenOutline::Around({{2, 2}, {0, 0}, {4, 0}, {2, 0}, {4, 4}, {1, 3}, {0, 4}, {0, 4}});
  EXPECT_THAT(hull.Corners(), testing::ElementsAre(Vec2(0, 0), Vec2(4, 0), Vec2(4, 4), Vec2(0, 4)));
  EXPECT_TRUE(ScreenOutline::Around({}).IsEmpty());
}

TEST(ScreenOutlineTest, OutlinesOverlapWhenTheyShareAPoint) {
  const ScreenOutline square = Square({0, 0}, 4);
  const struct {
    const char* name;
    ScreenOutline other;
    bool overlaps;
  } cases[] = {
      {"inside", Square({1, 1}, 1), true},
      {"around", Square({-1, -1}, 9), true},
      {"across a corner", Square({3, 3}, 2), true},
      {"along an edge", Square({4, 0}, 2), true},
      {"beside", Square({4.5f, 0}, 2), false},
      {"off a corner, inside the box round both", ScreenOutline::Around({{3.5f, 5}, {5, 3.5f}, {6, 6}}), false},
      {"a sliver through it", ScreenOutline::Around({{-5, 2}, {9, 2.1f}, {9, 2}}), true},
      {"a point inside", ScreenOutline::Around({{2, 2}}), true},
      {"nothing", ScreenOutline::Around({}), false},
  };
  for (const auto& [name, other, overlaps] : cases) {
    EXPECT_EQ(square.Overlaps(other), overlaps) << name;
    EXPECT_EQ(other.Overlaps(square), overlaps) << name << ", the other way";
  }
}

using ScreenOutlineOfTest = EngineTest;

TEST_F(ScreenOutlineOfTest, IsWhereTheCameraDrawsTheObjectAndWhatItChoosesBelow) {
  const auto camera = Spawn("{position: [0, 0, -10], Camera: {fieldOfView: 60}}")->GetComponent<Camera>();
  const auto box = Spawn(R"(
Shape: {size: 2, bevel: 0}
children:
  Beside: {position: [3, 0, 0], Shape: {size: 2, bevel: 0}}
  Hidden: {position: [-3, 0, 0], layer: 5, Shape: {size: 2, bevel: 0}}
  Off: {position: [0, 3, 0], Shape: {size: 2, bevel: 0, enabled: false}}
)");
  const auto spanOf = [](const ScreenOutline& outline) {
    // Starting with the bounds reversed lets the first corner replace both.
    Vec2 min(1e9f), max(-1e9f);
    for (const Vec2 corner : outline.Corners()) {
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
    return std::pair(min, max);
  };

  // The near face of the box, 9 ahead, spans what its corners do.
  const auto [min, max] = spanOf(ScreenOutline::Of(*camera, *box, false));
  EXPECT_THAT(Vec3(min, 0), IsNear(Vec3(Vec2(camera->WorldToScreen({-1, -1, -1})), 0)));
  EXPECT_THAT(Vec3(max, 0), IsNear(Vec3(Vec2(camera->WorldToScreen({1, 1, -1})), 0)));

  // Hidden would stretch the span left to x = -4 and Off would raise it to y = 4, so the unchanged
  // minimum x and maximum y below show that both are left out. Beside does count and moves the
  // right edge to x = 4.
  camera->cullingMask = {~LayerMask::Of(5).bits};
  const auto [allMin, allMax] = spanOf(ScreenOutline::Of(*camera, *box));
  EXPECT_THAT(Vec3(allMax, 0), IsNear(Vec3(Vec2(camera->WorldToScreen({4, 1, -1})), 0)));
  EXPECT_FLOAT_EQ(allMin.x, min.x) << "a child on a layer that the camera leaves out";
  EXPECT_FLOAT_EQ(allMax.y, max.y) << "a disabled renderer";

  const auto behind = Spawn("{position: [0, 0, -20], Shape: {size: 2, bevel: 0}}");
  EXPECT_TRUE(ScreenOutline::Of(*camera, *behind).IsEmpty());
}

}  // namespace
}  // namespace engine
